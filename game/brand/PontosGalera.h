#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// The group's total points in the child "Texto"; hidden while the total is 0.
class PontosGalera : public engine::Behaviour<PontosGalera>
{
public:
    void Start() override;
};

} // namespace zunko
