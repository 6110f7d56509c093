#pragma once

#include "engine/scene/Component.h"

#include "game/ui/SeletorCarrossel.h"

namespace zunko
{

/// The environment selector: its index is the Ambiente shown, its options the backgrounds.
class AmbienteSeletor : public engine::Behaviour<AmbienteSeletor, SeletorCarrossel>
{
public:
    /// Index = the current environment, option count = the number of backgrounds.
    void SetItens() override;
    /// The selector's tick, once the screen is ready.
    void SetOptionInSeletor() override;
    /// After a left or right press: the tutorial step, then the environment change.
    void SeletorUpdate() override;
    /// Switches every arrow among the selector's descendants on or off.
    void SeletorEnable(bool status);
};

} // namespace zunko
