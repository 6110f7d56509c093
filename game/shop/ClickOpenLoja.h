#pragma once

#include "engine/scene/Component.h"

#include "game/ui/ClickBounce.h"

#include <string>

namespace zunko
{

/// The shop button: opens the shop pop-up over the environments.
class ClickOpenLoja : public engine::Behaviour<ClickOpenLoja, ClickBounce>
{
public:
    /// The shop scene to open.
    std::string loja = "Loja";

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
