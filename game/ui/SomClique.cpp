/*
 * Plays the click of hopping buttons: Init looks the sound manager up once, and each press puts
 * its own clip on the shared click channel.
 */
#include "game/ui/SomClique.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Util.h"

#include <stdexcept>

namespace zunko
{

void SomClique::Init()
{
    soundManager =
        engine::Handle<engine::GameObject>(engine::GameObject::FindObject(AudioManager::nomeObjeto));
}

void SomClique::EventoClique()
{
    engine::GameObject* manager = soundManager.Get();
    // A failed lookup in Init goes unnoticed until this check.
    if (!manager)
        throw std::logic_error("SomClique: no SoundManager in the scene");
    engine::AudioSource& clique = AudioManager::Canal(*manager, AudioManager::CANAL_CLIQUE);
    clique.clip = boing;
    Util::PlayAudioSource(clique);
}

} // namespace zunko
