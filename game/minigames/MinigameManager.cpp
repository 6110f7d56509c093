/*
 * Records the screen's minigame as finished by passing it to DataBase.
 */
#include "game/minigames/MinigameManager.h"

#include "game/base/DataBase.h"

namespace zunko
{

void MinigameManager::MinigameCompleted()
{
    DataBase::SetMinigameCompleted(minigame);
}

} // namespace zunko
