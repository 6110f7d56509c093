/*
 * Activates the menu as the press begins, before any sound or animation.
 */
#include "game/ui/ClickOpenMenu.h"

#include "engine/scene/GameObject.h"

namespace zunko
{

void ClickOpenMenu::EventoClique()
{
    if (engine::GameObject* objeto = menu.Get())
        objeto->SetActive(true);
}

} // namespace zunko
