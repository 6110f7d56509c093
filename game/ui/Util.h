#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Animator;
class AudioSource;
class Camera;
class ColorTarget;
class GameObject;
class Renderer;
} // namespace engine

namespace zunko
{

/// Stateless helpers used throughout the game. Every shuffle draws from engine::Random, so a seed replays a
/// run.
class Util
{
public:
    Util() = delete;

    /// "FFFFFF", "#919191", "ABC" (each digit doubled). Every "#" is dropped first; a length other than 3
    /// or 6 gives black. Always opaque. A character that is not a hexadecimal digit throws
    /// std::invalid_argument.
    static engine::Color HexToColor(const std::string& hexColor);

    /// "ab[cd]ef" → "ab<color=#F5C731>cd</color>ef" for `color` "F5C731" (a "#" in `color` is dropped).
    /// Each bracket is replaced on its own, so an unpaired one still becomes a tag.
    static std::string DestaqueTexto(const std::string& toda, const std::string& color);

    /// Forward Fisher–Yates, in place; returns `array`.
    static std::vector<std::string>& ShuffleArray(std::vector<std::string>& array);
    /// Backward Fisher–Yates, in place; returns `array`.
    static std::vector<int>& ShuffleArray(std::vector<int>& array);
    /// Unbiased shuffle drawing one random byte per step (rejecting the bytes that would favour some
    /// remainders). Lists longer than 255 draw their index directly instead.
    template <class T>
    static void ShuffleList(std::vector<T>& list);

    /// The 26 capital letters, shuffled.
    static std::vector<std::string> GetAlphaShuffled();

    /// The display form of a brand character's stored name: only "Tavo" differs ("Távo").
    static std::string GetNomeTratadoPersonagem(const std::string& nome);

    /// A sprite's name: its asset name without folders and extension ("art/brand/p_tavo.svg" → "p_tavo").
    static std::string NomeDoSprite(const std::string& assetName);
    /// The first sprite (asset name) of `sprites` whose name is exactly `name`; empty when none.
    static std::string GetSpriteName(const std::string& name, const std::vector<std::string>& sprites);

    /// Depth-first, pre-order: `target` itself when its name matches, else the first match among its
    /// children in order; nullptr when none (or `target` is nullptr).
    static engine::GameObject* Search(engine::GameObject* target, const std::string& name);

    /// Replaces the alpha of a UI image, a UI text or a world sprite, keeping its red, green and blue.
    static void SetAlpha(engine::ColorTarget& target, float newAlpha);

    /// Screen diagonal in inches; 0 when the screen's density is unknown.
    static float GetInches();

    /// Window pixel (y down) → world point. The engine's cameras are orthographic, so this is the camera's
    /// own conversion; the plane form gives the same point on z = 0.
    static engine::Vector2 GetWorldPositionCamera(engine::Vector2 position, const engine::Camera& camera);
    static engine::Vector2 GetWorldPositionOnPlane(engine::Vector2 screenPosition,
                                                   const engine::Camera& camera);

    /// Strict overlap: rectangles that only share an edge do not intersect.
    static bool Intersect(const engine::Rect& a, const engine::Rect& b);

    /// The renderer's world bounds are at least partly inside the camera's view.
    static bool IsVisible(const engine::Camera& camera, const engine::Renderer& renderer);

    /// Seconds of the clip of the animator's state at `indexAnim`, states counted in the order they were
    /// added (a state without a clip counts, with length 0). Throws std::out_of_range past the last state.
    static float GetTimeLengthAnimator(const engine::Animator& animator, int indexAnim = 0);

    /// The pointer is held (every frame of the hold).
    static bool IsClickDown();

    /// The address to open for a configured web address: empty when none is configured; as written when it
    /// already names a scheme ("https://…", "http://…", any other "x://…", which the browser call then
    /// refuses); otherwise the plain-HTTP prefix followed by the value. The scheme's letters are lowered.
    static std::string EnderecoWeb(const std::string& configurado);

    /// The one gate for sound effects: plays `audio` unless all audio is paused (PauseAudios::PauseAll).
    static void PlayAudioSource(engine::AudioSource& audio);

private:
    static int ByteAleatorio() { return engine::Random::Range(0, 256); }
};

template <class T>
void Util::ShuffleList(std::vector<T>& list)
{
    std::size_t n = list.size();
    while (n > 1)
    {
        std::size_t k;
        if (n <= 255)
        {
            std::size_t limite = n * (255 / n);
            std::size_t b;
            do
                b = static_cast<std::size_t>(ByteAleatorio());
            while (b >= limite);
            k = b % n;
        }
        else
        {
            k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
        }
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

} // namespace zunko
