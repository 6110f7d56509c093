/*
 * Pauses or resumes the sound manager's channels from a button press, keeping the state in one
 * static flag that the icon follows.
 */
#include "game/ui/PauseAudios.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/AudioManager.h"

namespace zunko
{

void PauseAudios::Init()
{
    SomClique::Init();
    engine::GameObject* icone = GetGameObject().Find("icone");
    imgIcone = engine::Handle<engine::Image>(icone ? icone->GetComponent<engine::Image>() : nullptr);
    SetIcone();
}

void PauseAudios::SetIcone()
{
    if (engine::Image* imagem = imgIcone.Get())
        imagem->sprite = pauseAll ? iconeOff : iconeOn;
}

void PauseAudios::EventoClique()
{
    // Runs before the flag flips, so the click meets the old gate: a pausing press starts its
    // sound and then pauses it with the rest, a resuming press is silent.
    SomClique::EventoClique();
    PauseOrStartAll(!pauseAll);
    SetIcone();
}

void PauseAudios::ActionFinishClique()
{
    AbstractCliqueBounce::isBloqueado = false;
}

void PauseAudios::PauseOrStartAll(bool pause)
{
    // Set before the lookup, so the gate changes even when no manager is found.
    pauseAll = pause;
    engine::GameObject* manager = engine::GameObject::FindObject(AudioManager::nomeObjeto);
    if (!manager)
    {
        engine::Log::Warning("Não foi encontrado o SoundManager");
        return;
    }
    std::vector<engine::AudioSource*> canais = manager->GetComponents<engine::AudioSource>();
    if (pause)
    {
        for (engine::AudioSource* canal : canais)
            canal->Pause();
    }
    else if (!canais.empty())
    {
        // The main channel is channel 0, so one source is enough to make this index valid.
        canais[AudioManager::CANAL_PRINCIPAL]->UnPause();
    }
}

} // namespace zunko
