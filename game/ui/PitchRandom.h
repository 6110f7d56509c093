#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// Gives the second AudioSource of its object a random pitch from 0.8 to 2.0 when it starts.
class PitchRandom : public engine::Behaviour<PitchRandom>
{
public:
    void alteraPitch();

    void Start() override { alteraPitch(); }
};

} // namespace zunko
