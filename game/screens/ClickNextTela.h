#pragma once

#include "engine/scene/Component.h"

#include "game/ui/ClickBounce.h"

#include <string>

namespace zunko
{

/// Opens a given main screen.
class ClickNextTela : public engine::Behaviour<ClickNextTela, ClickBounce>
{
public:
    /// Scene path of the screen to open.
    std::string telaDestino;

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
