/*
 * Deactivates the menu once the press sequence ends.
 */
#include "game/ui/ClickCloseMenu.h"

#include "engine/scene/GameObject.h"

namespace zunko
{

void ClickCloseMenu::ActionFinishClique()
{
    if (engine::GameObject* objeto = menu.Get())
        objeto->SetActive(false);
    // Runs even when the menu handle is empty; otherwise the button family would stay locked.
    ClickBounce::isBloqueado = false;
}

} // namespace zunko
