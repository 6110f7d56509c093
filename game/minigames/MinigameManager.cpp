#include "game/minigames/MinigameManager.h"

#include "game/core/DataBase.h"

namespace zunko
{

void MinigameManager::MinigameCompleted()
{
    DataBase::SetMinigameCompleted(minigame);
}

} // namespace zunko
