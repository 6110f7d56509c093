// The sound manager's voice operations live with the brand characters they need, so the toolkit below
// stays free of them.
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "game/brand/AudiosPersonagem.h"
#include "game/brand/ConfigTramelo.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Util.h"

namespace zunko
{

namespace
{
// Gives the selected character. It throws when there is no configuration or no selection, so
// callers need no null test.
Personagem& Atual()
{
    Personagem* atual = ConfigTramelo::NaoHaConfiguracao().GetPersonagem();
    if (!atual)
        throw engine::Error("Nenhum personagem foi escolhido");
    return *atual;
}

// An index past the end gives null instead of an error, and TocaVoz takes null as an order to keep
// the clip it has.
std::shared_ptr<const engine::AudioClip> Posicao(const ListaDeAudios& lista, std::size_t i)
{
    return i < lista.size() ? lista[i] : nullptr;
}
} // namespace

// Finds the clips by position, so listPersonagens must follow the order of the indices GetIndex
// returns. A negative index would turn into a huge size_t, fail the bound test and end in the same
// error as an empty entry.
const AudiosPersonagem& AudioManager::AudiosDe(const Personagem& personagem) const
{
    const auto indice = static_cast<std::size_t>(GetIndex(personagem.Nome()));
    engine::GameObject* objeto = indice < listPersonagens.size() ? listPersonagens[indice].Get() : nullptr;
    auto* audios = objeto ? objeto->GetComponent<AudiosPersonagem>() : nullptr;
    if (!audios)
        throw engine::Error("Não foram encontrados os áudios do personagem " + personagem.Nome());
    return *audios;
}

void AudioManager::TocaVoz(std::shared_ptr<const engine::AudioClip> clip)
{
    engine::AudioSource* voz = audioPlay.Get();
    if (!voz)
        throw engine::Error("SoundManager sem o canal de vozes");
    // A null clip leaves the channel's clip in place, and that one is played.
    if (clip)
        voz->clip = std::move(clip);
    Util::PlayAudioSource(*voz);
}

// The clip is drawn before TocaVoz runs, so an empty list throws while the channel is still
// unchanged. The other two picks work the same way.
void AudioManager::AudioErro(const Personagem& personagem)
{
    TocaVoz(AudiosDe(personagem).AudioErro());
}

void AudioManager::AudioAcerto(const Personagem& personagem)
{
    TocaVoz(AudiosDe(personagem).AudioAcerto());
}

void AudioManager::AudioIncentivo(const Personagem& personagem)
{
    TocaVoz(AudiosDe(personagem).AudioIncentivo());
}

// The overloads without an argument speak for the selected character and fail through Atual when
// there is none.
void AudioManager::AudioErro()
{
    AudioErro(Atual());
}

void AudioManager::AudioAcerto()
{
    AudioAcerto(Atual());
}

void AudioManager::AudioIncentivo()
{
    AudioIncentivo(Atual());
}

void AudioManager::AudioCalhambu()
{
    engine::GameObject* objeto = calhambu.Get();
    auto* audios = objeto ? objeto->GetComponent<AudiosCalhambu>() : nullptr;
    if (!audios)
        throw engine::Error("Não foram encontrados os áudios do Calhambu");
    TocaVoz(audios->Audio());
}

// Uses a fixed clip for each character instead of a random draw. The configuration is fetched
// first, so a missing one throws even for a null character.
void AudioManager::AudioPersonagemSelecionado(const Personagem* personagem)
{
    ConfigTramelo& config = ConfigTramelo::NaoHaConfiguracao();
    std::shared_ptr<const engine::AudioClip> clip;
    if (personagem)
    {
        const AudiosPersonagem& audios = AudiosDe(*personagem);
        // Characters are matched by address, so the argument must be the configuration's own
        // object; a copy with the same name would match none of these cases.
        if (personagem == config.Quenzo() || personagem == config.Nuvela())
            clip = Posicao(audios.AudiosIncentivo(), 1);
        else if (personagem == config.Tavo())
            clip = Posicao(audios.AudiosAcerto(), 0);
        else if (personagem == config.Orleta())
            clip = Posicao(audios.AudiosIncentivo(), 0);
        else if (personagem == config.Ruzino())
            clip = Posicao(audios.AudiosAcerto(), 1);
        else if (personagem == config.Bimo())
            clip = Posicao(audios.AudiosAcerto(), 0);
        else if (personagem == config.Valtrim())
            clip = Posicao(audios.AudiosAcerto(), 3);
    }
    // Any other character keeps the clip the channel already has.
    TocaVoz(std::move(clip));
}

} // namespace zunko
