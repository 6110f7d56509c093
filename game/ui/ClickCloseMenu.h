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

/// Hides `menu` after the button's animation, then releases the lock.
class ClickCloseMenu : public ClickBounce
{
public:
    engine::Handle<engine::GameObject> menu;

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
    void OnCloned(const engine::CloneMap& map) override { menu = map.Map(menu); }

    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<ClickCloseMenu>(*this);
    }
};

} // namespace zunko
