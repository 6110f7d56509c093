#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/base/Ambiente.h"
#include "game/ui/AbreMensagem.h"

#include "game/base/Hub.h"
#include <vector>

namespace zunko
{

class BackgroundAmbiente;

/// The horizontal strip of backgrounds: slides one step per environment change, keeps the current
/// background's two neighbours beside it, and fades between the awake sounds and the sleeping sound.
class BackgroundManager : public engine::Behaviour<BackgroundManager>, public AbreMensagem
{
public:
    /// Position i is the background of the environment of value i; children of this object.
    std::vector<engine::Handle<BackgroundAmbiente>> fundosJogo;
    /// Width of one background in this object's parent's units: the strip's step.
    float distancia = 180.18f;
    /// Seconds of one slide.
    float tempoDeslize = 0.3f;
    /// Volume change per frame of the cross-fade.
    float passoVolume = 0.01f;
    void Awake() override;
    void Update() override;

    /// Awake sound mode (music and ambient sound) when true, sleeping sound when false; the change fades.
    bool AudioEnable() const { return audioEnable; }
    void AudioEnable(bool value) { audioEnable = value; }
    void SetBackGround(Ambiente currentAmbiente);
    /// Centres the strip on the saved environment without sliding and plays its ambient sound.
    void SetBackGroundInicio();
    int GetBackgroundCount() const { return static_cast<int>(fundosJogo.size()); }
    /// End of a slide (or no slide): lays the backgrounds out around the current one.
    void LerMensagem(engine::GameObject& go, const std::string& msg) override;
    void ExecutaAudioFundoAtual();

    Ambiente GetCurrentAmbiente() const { return currentAmbiente; }
    engine::AudioSource* SourceMain() const { return aSourceMain.Get(); }
    engine::AudioSource* SourceAmbiente() const { return aSourceAmbiente.Get(); }
    engine::AudioSource* SourceDormindo() const { return aSourceDormindo.Get(); }

private:
    void SeletorEnable(bool status);
    BackgroundAmbiente* Fundo(int i) const;
    void Fade(engine::AudioSource* source, bool subir, float alvo);

    bool audioEnable = true;
    Ambiente currentAmbiente = Ambiente::QUINTAL;
    engine::Handle<engine::AudioSource> aSourceMain;
    engine::Handle<engine::AudioSource> aSourceAmbiente;
    engine::Handle<engine::AudioSource> aSourceDormindo;
    float volumeMain = 0;
    float volumeAmbiente = 0;
    float volumeDormindo = 0;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
/// The background strip.
inline engine::Handle<zunko::BackgroundManager> Background()
{
    return Slot<zunko::BackgroundManager>();
}
inline void SetBackground(engine::Handle<zunko::BackgroundManager> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
