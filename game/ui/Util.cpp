/*
 * Gathers small conversions and checks on text, colours, lists, scene objects, rectangles, sound
 * and web addresses, which hold no state between calls. The text and colour helpers build new
 * strings through SemCerquilha and TrocaTodos, while the two ShuffleArray overloads work on the
 * caller's vector. Camera, renderer, animator and input questions are passed on to the engine
 * object concerned. The results depend on the arguments, except for the shuffles, which draw from
 * engine::Random, and for the pointer and pause checks, which read current game state.
 */
#include "game/ui/Util.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Interfaces.h"
#include "game/ui/PauseAudios.h"

#include <cctype>
#include <stdexcept>

namespace zunko
{
namespace
{
std::string SemCerquilha(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '#')
            out += c;
    return out;
}

// Takes the whole text only to name it in the exception; the caller passes the string as it was
// given, "#" included, so the message shows what was configured.
int DigitoHex(char c, const std::string& texto)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::invalid_argument("not a hexadecimal colour: \"" + texto + "\"");
}

std::string TrocaTodos(const std::string& text, char de, const std::string& por)
{
    // Reserves for the input's length; a replacement longer than one character can still make the
    // string grow.
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == de)
            out += por;
        else
            out += c;
    }
    return out;
}
} // namespace

// Any length other than 3 or 6 leaves the zeros in rgb and skips the digit check, so "XYZW" gives
// black without throwing.
engine::Color Util::HexToColor(const std::string& hexColor)
{
    std::string hex = SemCerquilha(hexColor);
    int rgb[3] = {0, 0, 0};
    if (hex.size() == 3)
    {
        for (int i = 0; i < 3; ++i)
        {
            int d = DigitoHex(hex[static_cast<std::size_t>(i)], hexColor);
            // Doubling a digit is d * 16 + d: "A" is 10 and gives 170, the same as "AA"; "F" gives
            // 255.
            rgb[i] = d * 16 + d;
        }
    }
    else if (hex.size() == 6)
    {
        for (int i = 0; i < 3; ++i)
        {
            // Channel i starts at character 2 * i: in "F5C731" green is "C7", 12 * 16 + 7 = 199.
            auto at = static_cast<std::size_t>(i * 2);
            rgb[i] = DigitoHex(hex[at], hexColor) * 16 + DigitoHex(hex[at + 1], hexColor);
        }
    }
    return {static_cast<float>(rgb[0] / 255.0), static_cast<float>(rgb[1] / 255.0),
            static_cast<float>(rgb[2] / 255.0), 1.0f};
}

std::string Util::DestaqueTexto(const std::string& toda, const std::string& color)
{
    std::string abre = "<color=#" + SemCerquilha(color) + ">";
    // The second pass also reads the tags put in by the first, so `color` must not contain "]".
    return TrocaTodos(TrocaTodos(toda, '[', abre), ']', "</color>");
}

std::vector<std::string>& Util::ShuffleArray(std::vector<std::string>& array)
{
    const int length = static_cast<int>(array.size());
    for (int i = 0; i < length; ++i)
    {
        // j may equal i, which leaves the element in place. The upper bound has to be exclusive,
        // since `length` is not a valid index.
        int j = engine::Random::Range(i, length);
        std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
    }
    return array;
}

std::vector<int>& Util::ShuffleArray(std::vector<int>& array)
{
    // n counts the elements not yet settled; each step fixes position n - 1. An empty vector skips
    // the loop. Changing the direction or the ranges would change the order a given seed produces.
    for (int n = static_cast<int>(array.size()); n >= 1; --n)
    {
        int k = engine::Random::Range(0, n);
        std::swap(array[static_cast<std::size_t>(k)], array[static_cast<std::size_t>(n - 1)]);
    }
    return array;
}

std::vector<std::string> Util::GetAlphaShuffled()
{
    std::vector<std::string> letras;
    letras.reserve(26);
    for (char c = 'A'; c <= 'Z'; ++c)
        letras.emplace_back(1, c);
    ShuffleArray(letras);
    return letras;
}

std::string Util::GetNomeTratadoPersonagem(const std::string& nome)
{
    return nome == "Tavo" ? "Távo" : nome;
}

std::string Util::NomeDoSprite(const std::string& assetName)
{
    // The folder goes first, so a dot in a folder name is not taken for the extension: "v1.2/gato"
    // gives "gato".
    std::size_t barra = assetName.find_last_of('/');
    std::string nome = barra == std::string::npos ? assetName : assetName.substr(barra + 1);
    std::size_t ponto = nome.find_last_of('.');
    // Only the last extension is cut ("a.b.svg" gives "a.b"), and a name whose only dot comes
    // first is kept whole.
    return ponto == std::string::npos || ponto == 0 ? nome : nome.substr(0, ponto);
}

std::string Util::GetSpriteName(const std::string& name, const std::vector<std::string>& sprites)
{
    for (const std::string& sprite : sprites)
        if (NomeDoSprite(sprite) == name)
            return sprite;
    return {};
}

engine::GameObject* Util::Search(engine::GameObject* target, const std::string& name)
{
    if (!target)
        return nullptr;
    if (target->name == name)
        return target;
    for (const auto& child : target->Children())
        if (engine::GameObject* found = Search(child.get(), name))
            return found;
    return nullptr;
}

void Util::SetAlpha(engine::ColorTarget& target, float newAlpha)
{
    // Reads the current colour and writes it back with the new alpha, which is passed on without a
    // range check here.
    target.SetColor(target.GetColor().WithAlpha(newAlpha));
}

float Util::GetInches()
{
    // The engine does not report the screen's density yet.
    return 0;
}

engine::Vector2 Util::GetWorldPositionCamera(engine::Vector2 position, const engine::Camera& camera)
{
    return camera.ScreenToWorldPoint(position);
}

engine::Vector2 Util::GetWorldPositionOnPlane(engine::Vector2 screenPosition, const engine::Camera& camera)
{
    // An orthographic camera's rays are all perpendicular to z = 0: they meet it at the converted point.
    return camera.ScreenToWorldPoint(screenPosition);
}

bool Util::Intersect(const engine::Rect& a, const engine::Rect& b)
{
    // With a spanning x 0 to 10 and b starting at x 10, 10 > 10 fails, so touching is not overlap.
    // A rectangle of zero width strictly inside another still counts as intersecting.
    return a.x + a.width > b.x && a.x < b.x + b.width && a.y < b.y + b.height && a.y + a.height > b.y;
}

bool Util::IsVisible(const engine::Camera& camera, const engine::Renderer& renderer)
{
    return camera.IsVisible(renderer.Bounds());
}

float Util::GetTimeLengthAnimator(const engine::Animator& animator, int indexAnim)
{
    std::vector<std::string> estados = animator.StateNames();
    // Checked before the cast, which would turn a negative index into a huge one; at() rejects an
    // index past the end.
    if (indexAnim < 0)
        throw std::out_of_range("animation clip index " + std::to_string(indexAnim));
    return animator.GetClipLength(estados.at(static_cast<std::size_t>(indexAnim)));
}

bool Util::IsClickDown()
{
    return engine::Input::IsPointerHeld();
}

void Util::PlayAudioSource(engine::AudioSource& audio)
{
    // A sound asked for during the pause is dropped, not kept for later.
    if (!PauseAudios::PauseAll())
        audio.Play();
}

std::string Util::EnderecoWeb(const std::string& configurado)
{
    if (configurado.empty())
        return {};
    const auto separador = configurado.find("://");
    const bool temEsquema =
        separador != std::string::npos && separador > 0 && configurado.find_first_of("/?#") == separador + 1;
    if (!temEsquema)
        return "http://" + configurado;
    std::string endereco = configurado;
    // Stops at the colon, because the case of a path can matter. The unsigned char cast is needed
    // since std::tolower is undefined for negative values other than EOF.
    for (std::size_t i = 0; i < separador; ++i)
        endereco[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(endereco[i])));
    return endereco;
}

} // namespace zunko
