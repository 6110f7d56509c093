#pragma once

#include "engine/scene/Component.h"
#include "game/base/RunValue.h"

namespace zunko
{

/// Keeps its object alive across scene loads; only the first instance survives.
class Persistency : public engine::Behaviour<Persistency>
{
public:
    /// An instance has started (and kept its object).
    static constexpr RunValue<bool, struct PersistencyIsStarted> isStarted{};

    void Awake() override;
    void Start() override;
};

} // namespace zunko
