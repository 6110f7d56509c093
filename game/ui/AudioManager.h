#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class AudioSource;
class GameObject;
} // namespace engine

namespace zunko
{

class AudiosPersonagem;
class Personagem;

/// The sound manager: the one object named "SoundManager", whose AudioSources, in order, are the game's
/// fixed sound channels:
///   0 CANAL_PRINCIPAL — the only one resumed when all audio is un-paused (its role is set by the scene);
///   1 CANAL_CLIQUE    — button clicks (SomClique) and short effects;
///   2 CANAL_PRESENTE  — gift sounds (found through the tag "SoundManager");
///   3 CANAL_VOZ       — the brand characters' and the mascot's voices (`audioPlay`).
/// The component renames its object to "SoundManager" when it comes to life, so every finder by name
/// reaches it. Scenes give the object the four sources before this component.
class AudioManager : public engine::Behaviour<AudioManager>
{
public:
    static constexpr const char* nomeObjeto = "SoundManager";
    static constexpr int CANAL_PRINCIPAL = 0;
    static constexpr int CANAL_CLIQUE = 1;
    static constexpr int CANAL_PRESENTE = 2;
    static constexpr int CANAL_VOZ = 3;

    /// One object per brand character, each with the character's name inside its own name (scene data).
    std::vector<engine::Handle<engine::GameObject>> listPersonagens;
    /// The mascot's voices (scene data).
    engine::Handle<engine::GameObject> calhambu;

    /// The voice channel; empty before Start.
    engine::AudioSource* AudioPlay() const { return audioPlay.Get(); }

    /// Position in `listPersonagens` of the first object whose name contains the character's stored name
    /// (case-sensitive); 0 when none does.
    int GetIndex(const std::string& nomePersonagem) const;

    /// The channel `indice` of a sound manager object; throws std::out_of_range when it has fewer sources.
    static engine::AudioSource& Canal(const engine::GameObject& soundManager, int indice);

    // The brand characters' voices on the voice channel, each a random clip of the character's lists; the
    // parameterless forms use the brand configuration's current character. They need that configuration
    // (the game ships none) and throw without it.
    void AudioErro();
    void AudioAcerto();
    void AudioIncentivo();
    void AudioErro(const Personagem& personagem);
    void AudioAcerto(const Personagem& personagem);
    void AudioIncentivo(const Personagem& personagem);
    void AudioCalhambu();
    /// The voice of a character just chosen, a fixed clip per character; any other replays the channel's
    /// clip.
    void AudioPersonagemSelecionado(const Personagem* personagem);

    void Awake() override;
    void Start() override;

private:
    const AudiosPersonagem& AudiosDe(const Personagem& personagem) const;
    void TocaVoz(std::shared_ptr<const engine::AudioClip> clip);

    engine::Handle<engine::AudioSource> audioPlay;
};

} // namespace zunko
