#pragma once

#include "engine/core/Handle.h"
#include "game/ui/ClickBounce.h"

namespace engine
{
class GameObject;
}

namespace zunko
{

/// Shows `menu` at the press, before the button's animation ends.
class ClickOpenMenu : public engine::Behaviour<ClickOpenMenu, ClickBounce>
{
public:
    engine::Handle<engine::GameObject> menu;

    void Init() override {}
    void EventoClique() override;
    void ActionFinishClique() override { ClickBounce::isBloqueado = false; }
};

} // namespace zunko
