#pragma once

#include "engine/core/Handle.h"
#include "game/ui/SomClique.h"

#include <memory>

namespace engine
{
class GameObject;
}

namespace zunko
{

/// A hopping button that hides `clicado` after its hop.
class CliqueFecha : public SomClique
{
public:
    engine::Handle<engine::GameObject> clicado;

    void ActionFinishClique() override;
    void OnCloned(const engine::CloneMap& map) override { clicado = map.Map(clicado); }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CliqueFecha>(*this); }
};

} // namespace zunko
