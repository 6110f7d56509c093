#pragma once

#include "game/ui/ClickBounce.h"

#include <string>

namespace zunko
{

/// Opens a given main screen.
class ClickNextTela : public ClickBounce
{
public:
    /// Scene path of the screen to open.
    std::string telaDestino;

    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<ClickNextTela>(*this);
    }

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
