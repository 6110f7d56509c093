#pragma once

#include "game/ui/AbstractPoupUp.h"

namespace zunko
{

/// The generic pop-up: its two actions only write a diagnostic line.
class PoupUp : public engine::Behaviour<PoupUp, AbstractPoupUp>
{
public:
    void AcaoBotaoYes() override;
    void AcaoBotaoNo() override;
};

} // namespace zunko
