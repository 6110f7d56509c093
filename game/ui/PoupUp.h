#pragma once

#include "game/ui/AbstractPoupUp.h"

#include <memory>

namespace zunko
{

/// The generic pop-up: its two actions only write a diagnostic line.
class PoupUp : public AbstractPoupUp
{
public:
    void AcaoBotaoYes() override;
    void AcaoBotaoNo() override;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PoupUp>(*this); }
};

} // namespace zunko
