#pragma once

#include "engine/core/Handle.h"
#include "game/ui/SomClique.h"

namespace engine
{
class GameObject;
}

namespace zunko
{

/// A hopping button that hides `clicado` after its hop.
class CliqueFecha : public engine::Behaviour<CliqueFecha, SomClique>
{
public:
    engine::Handle<engine::GameObject> clicado;

    void ActionFinishClique() override;
};

} // namespace zunko
