#pragma once

#include "engine/scene/Component.h"
#include "game/base/Minigame.h"

namespace zunko
{

/// One per minigame screen: knows which minigame the screen is and stores that it was played to its end.
class MinigameManager : public engine::Behaviour<MinigameManager>
{
public:
    Minigame minigame = Minigame::MEMORIA;

    /// Stores this screen's minigame as the one just finished; the pet's status model applies its happiness
    /// and costs when the pet's screen comes back.
    void MinigameCompleted();
};

} // namespace zunko
