/*
 * Treats the AudioSources on one object as numbered channels and finds characters by name. Awake
 * gives the object its shared name, Start keeps a handle to the voice channel, and Canal serves
 * callers that already hold the object.
 */
#include "game/ui/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace zunko
{

engine::AudioSource& AudioManager::Canal(const engine::GameObject& soundManager, int indice)
{
    std::vector<engine::AudioSource*> canais = soundManager.GetComponents<engine::AudioSource>();
    // With four sources, 0 to 3 pass while −1 and 4 throw.
    if (indice < 0 || static_cast<std::size_t>(indice) >= canais.size())
        throw std::out_of_range("SoundManager has no audio channel " + std::to_string(indice));
    return *canais[static_cast<std::size_t>(indice)];
}

void AudioManager::Awake()
{
    GetGameObject().name = nomeObjeto;
}

void AudioManager::Start()
{
    std::vector<engine::AudioSource*> canais = GetGameObject().GetComponents<engine::AudioSource>();
    if (canais.size() > CANAL_VOZ)
        audioPlay = engine::Handle<engine::AudioSource>(canais[CANAL_VOZ]);
    else
        engine::Log::Warning("SoundManager sem o canal de vozes");
}

int AudioManager::GetIndex(const std::string& nomePersonagem) const
{
    // Emptied handles are skipped but keep their place, so the result indexes listPersonagens
    // directly.
    for (std::size_t i = 0; i < listPersonagens.size(); ++i)
        if (const engine::GameObject* objeto = listPersonagens[i].Get())
            if (objeto->name.find(nomePersonagem) != std::string::npos)
                return static_cast<int>(i);
    // A match at the first position also gives 0, so a caller can't tell it from a miss.
    return 0;
}

} // namespace zunko
