/*
 * Applies isPaused to the time scale and, through PauseAudios, to the sound; Update compares it
 * with lastCondition, so a value set from outside is applied once.
 */
#include "game/ui/PauseGame.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ui/PauseAudios.h"

#include <stdexcept>

namespace zunko
{

void PauseGame::Update()
{
    if (isPaused != lastCondition)
        Aplica();
}

void PauseGame::PauseOrStart()
{
    isPaused = !isPaused;
    Aplica();
}

void PauseGame::Aplica()
{
    auto* audios = GetGameObject().GetComponent<PauseAudios>();
    // Checked first, so a throw leaves the time scale and lastCondition unchanged.
    if (!audios)
        throw std::logic_error("PauseGame needs a PauseAudios on its object");
    engine::Time::SetTimeScale(isPaused ? 0.0f : 1.0f);
    audios->PauseOrStartAll(isPaused);
    lastCondition = isPaused;
}

} // namespace zunko
