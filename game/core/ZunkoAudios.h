#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

#include <memory>

namespace zunko
{

/// The pet's voice: eight clips played on the audio source of the same object. Each play cuts off whatever
/// was playing.
class ZunkoAudios : public engine::Behaviour<ZunkoAudios>
{
public:
    std::shared_ptr<const engine::AudioClip> bebendo;
    std::shared_ptr<const engine::AudioClip> comendo;
    std::shared_ptr<const engine::AudioClip> gemidoFeliz;
    std::shared_ptr<const engine::AudioClip> gemidoNeutro;
    std::shared_ptr<const engine::AudioClip> gemidoTriste;
    std::shared_ptr<const engine::AudioClip> latido;
    std::shared_ptr<const engine::AudioClip> latidoBravo;
    std::shared_ptr<const engine::AudioClip> respiracao;

    void Start() override;

    void PlayComendo() { Tocar(comendo); }
    void PlayBebendo() { Tocar(bebendo); }
    void PlayGemidoFeliz() { Tocar(gemidoFeliz); }
    void PlayGemidoNeutro() { Tocar(gemidoNeutro); }
    void PlayGemidoTriste() { Tocar(gemidoTriste); }
    void PlayLatido() { Tocar(latido); }
    void PlayLatidoBravo() { Tocar(latidoBravo); }
    void PlayRespiracao() { Tocar(respiracao); }
    /// Plays the current clip.
    void Play();
    /// Pauses the source if it is playing.
    void FinishAudio();
    bool IsPlaying() const;

private:
    void Tocar(const std::shared_ptr<const engine::AudioClip>& clip);
    engine::AudioSource* Fonte();

    engine::AudioSource* aSource = nullptr;
};

} // namespace zunko
