/*
 * Passes a press or the space key on to the container, but drops both until the tutorial flag is
 * set.
 */
#include "game/minigames/GameClick.h"

#include "engine/input/Input.h"
#include "game/minigames/Container.h"
#include "game/minigames/DadosEsporte.h"

namespace zunko::minigames
{

bool GameClick::TutorialFinish()
{
    return DadosEsporte::Get().tutorialFinish;
}

void GameClick::SetTutorialFinish(bool value)
{
    DadosEsporte::Get().tutorialFinish = value;
}

void GameClick::Awake()
{
    // The flag lives outside this component, so a true left by an earlier game would otherwise
    // carry over.
    SetTutorialFinish(false);
}

void GameClick::Update()
{
    if (engine::Input::GetKeyDown("Space"))
        ChamaContainer();
}

void GameClick::ChamaContainer()
{
    if (!TutorialFinish())
        return;
    if (Container* c = container.Get())
        c->ControlDown();
}

} // namespace zunko::minigames
