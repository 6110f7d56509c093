#pragma once

#include "engine/core/Handle.h"
#include "game/ui/ClickBounce.h"

#include <memory>

namespace engine
{
class GameObject;
}

namespace zunko
{

/// Shows `menu` at the press, before the button's animation ends.
class ClickOpenMenu : public ClickBounce
{
public:
    engine::Handle<engine::GameObject> menu;

    void Init() override {}
    void EventoClique() override;
    void ActionFinishClique() override { ClickBounce::isBloqueado = false; }
    void OnCloned(const engine::CloneMap& map) override { menu = map.Map(menu); }

    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<ClickOpenMenu>(*this);
    }
};

} // namespace zunko
