#pragma once

#include "game/ui/ClickBounce.h"

#include <string>

namespace zunko
{

/// The shop button: opens the shop pop-up over the environments.
class ClickOpenLoja : public ClickBounce
{
public:
    /// The shop scene to open.
    std::string loja = "Loja";

    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<ClickOpenLoja>(*this);
    }

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
