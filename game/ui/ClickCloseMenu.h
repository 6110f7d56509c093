#pragma once

#include "engine/core/Handle.h"
#include "game/ui/ClickBounce.h"

namespace engine
{
class GameObject;
}

namespace zunko
{

/// Hides `menu` after the button's animation, then releases the lock.
class ClickCloseMenu : public engine::Behaviour<ClickCloseMenu, ClickBounce>
{
public:
    engine::Handle<engine::GameObject> menu;

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
