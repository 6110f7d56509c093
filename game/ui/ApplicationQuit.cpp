/*
 * Polls the Escape key in each update and asks the engine to quit when it goes down.
 */
#include "game/ui/ApplicationQuit.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace zunko
{

void ApplicationQuit::Update()
{
    if (engine::Input::GetKeyDown("Escape"))
        engine::Application::Quit();
}

} // namespace zunko
