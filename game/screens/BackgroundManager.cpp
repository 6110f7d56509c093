/*
 * Slides the strip of backgrounds and blends its sounds. A change of environment turns the arrows
 * off, moves the strip one step and ends in LerMensagem, which centres the layout on the new
 * background, turns the arrows on and starts the new ambient sound. Volumes run apart from that:
 * Awake records each source's volume as its target, and Update moves it towards that target or
 * towards zero as audioEnable says.
 */
#include "game/screens/BackgroundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/EventosZunko.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/AmbienteSeletor.h"
#include "game/screens/BackgroundAmbiente.h"
#include "game/ui/AnimeGO.h"

#include <algorithm>
#include <cmath>

namespace zunko
{
namespace
{
// Cuts to two decimals towards zero: 0.456 becomes 45.6, then 45, then 0.45.
float DuasCasas(float volume)
{
    return std::trunc(volume * 100.0f) / 100.0f;
}

float Volume(const engine::Handle<engine::AudioSource>& source)
{
    return source ? DuasCasas(source->volume) : 0.0f;
}

void SetVolume(const engine::Handle<engine::AudioSource>& source, float volume)
{
    if (source)
        source->volume = volume;
}
} // namespace

void BackgroundManager::Awake()
{
    // The music is the main camera's player; a strip without a camera player uses its own third one.
    auto fontes = GetGameObject().GetComponents<engine::AudioSource>();
    if (auto* camera = engine::Camera::Main())
        aSourceMain = camera->GetGameObject().GetComponent<engine::AudioSource>();
    if (!aSourceMain && fontes.size() > 2)
    {
        aSourceMain = fontes[2];
        if (!aSourceMain->IsPlaying())
            aSourceMain->Play();
    }
    if (!fontes.empty())
        aSourceAmbiente = fontes[0];
    if (fontes.size() > 1)
        aSourceDormindo = fontes[1];
    // Read before the starting mix below writes to the sources; read later, a source set to 0
    // would get 0 as its target and stay silent.
    volumeMain = Volume(aSourceMain);
    volumeAmbiente = Volume(aSourceAmbiente);
    volumeDormindo = Volume(aSourceDormindo);

    Hub::SetBackground(this);
    Eventos::Assina<ZunkoDormindo>(*this, [this](ZunkoDormindo& e) { AudioEnable(!e.dormindo); });
    // Needs aSourceAmbiente to be found already, since it ends by starting the ambient sound.
    SetBackGroundInicio();

    // The starting mix is set outright, without a fade; the side not heard is held at volume 0
    // rather than stopped.
    if (DataBase::GetZunkoDormindo())
    {
        SetVolume(aSourceMain, 0);
        SetVolume(aSourceAmbiente, 0);
        SetVolume(aSourceDormindo, volumeDormindo);
        audioEnable = false;
    }
    else
    {
        SetVolume(aSourceMain, volumeMain);
        SetVolume(aSourceAmbiente, volumeAmbiente);
        SetVolume(aSourceDormindo, 0);
        audioEnable = true;
    }
}

// Rising stops once alvo is reached, so the last step may pass it by less than one passoVolume. At
// 0.01 per frame, going from 0 to 0.45 takes about 45 frames, so the duration depends on the frame
// rate.
void BackgroundManager::Fade(engine::AudioSource* source, bool subir, float alvo)
{
    if (!source)
        return;
    if (subir && source->volume < alvo)
        source->volume = std::min(source->volume + passoVolume, 1.0f);
    else if (!subir && source->volume > 0)
        source->volume = std::max(source->volume - passoVolume, 0.0f);
}

void BackgroundManager::Update()
{
    Fade(aSourceMain.Get(), audioEnable, volumeMain);
    Fade(aSourceAmbiente.Get(), audioEnable, volumeAmbiente);
    // Takes the opposite flag to the other two, so one side rises while the other falls.
    Fade(aSourceDormindo.Get(), !audioEnable, volumeDormindo);
}

// Throws for an index outside the list and for an empty entry, so callers use the result
// unchecked.
BackgroundAmbiente* BackgroundManager::Fundo(int i) const
{
    if (i < 0 || i >= static_cast<int>(fundosJogo.size()) || !fundosJogo[static_cast<std::size_t>(i)])
        throw engine::Error("Fundo inválido");
    return fundosJogo[static_cast<std::size_t>(i)].Get();
}

void BackgroundManager::SetBackGroundInicio()
{
    currentAmbiente = DataBase::GetAmbiente();
    engine::Transform& faixa = GetTransform();
    const float x = Fundo(static_cast<int>(currentAmbiente))->GetTransform().LocalPosition().x;
    // The strip takes the negated x of the background: one at 180.18 puts the strip at -180.18,
    // and the two cancel out.
    faixa.SetLocalPosition({-x, faixa.LocalPosition().y});
    ExecutaAudioFundoAtual();
}

void BackgroundManager::SeletorEnable(bool status)
{
    if (auto manager = Hub::AmbienteManager())
        manager->SeletoresAmbienteEnable(status);
}

void BackgroundManager::SetBackGround(Ambiente novo)
{
    // The arrows stay off until LerMensagem, so a press cannot start a second slide from a halfway
    // position.
    SeletorEnable(false);
    if (novo == currentAmbiente)
    {
        // No slide will run to finish the job, so the layout is called directly; it also turns the
        // arrows back on.
        LerMensagem(GetGameObject(), "");
        return;
    }
    currentAmbiente = novo;
    float direcao = 0;
    if (auto manager = Hub::AmbienteManager())
        direcao = static_cast<float>(manager->DirecaoAmbienteSeletor());
    // From x 0 a direction of +1 gives the target -180.18, and -1 gives +180.18. The layout after
    // the slide returns the strip to 0, so these offsets do not add up.
    const engine::Vector2 inicio = GetTransform().LocalPosition();
    // Moving right slides the strip left and brings the right neighbour in.
    StartRoutine(AnimeGO::MoveObject(&GetGameObject(), {inicio.x - distancia * direcao, inicio.y},
                                     tempoDeslize, "", this));
}

// Neither argument is used. After a slide to the right the strip is at -180.18 and the new
// background at +180.18 inside it; setting both to 0 leaves the picture where it was.
void BackgroundManager::LerMensagem(engine::GameObject&, const std::string&)
{
    auto manager = Hub::AmbienteManager();
    const int atual = static_cast<int>(manager ? manager->GetCurrentAmbiente() : currentAmbiente);
    engine::Transform& fundo = Fundo(atual)->GetTransform();
    const float y = fundo.LocalPosition().y;
    fundo.SetLocalPosition({0, y});
    engine::Transform& faixa = GetTransform();
    faixa.SetLocalPosition({0, faixa.LocalPosition().y});
    if (manager)
    {
        // The left one last: with two environments both neighbours are the same background.
        Fundo(manager->GetRightNextAmbiente())->GetTransform().SetLocalPosition({distancia, y});
        Fundo(manager->GetLeftNextAmbiente())->GetTransform().SetLocalPosition({-distancia, y});
    }
    SeletorEnable(true);
    ExecutaAudioFundoAtual();
}

void BackgroundManager::ExecutaAudioFundoAtual()
{
    if (!aSourceAmbiente)
        return;
    aSourceAmbiente->clip = Fundo(static_cast<int>(currentAmbiente))->audioClipFundo;
    aSourceAmbiente->Play();
}

} // namespace zunko
