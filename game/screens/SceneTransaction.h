#pragma once

#include "engine/scene/Component.h"

#include "engine/core/Handle.h"
#include "game/ui/SomClique.h"

#include <string>

namespace engine
{
class Animator;
}

namespace zunko
{

/// A hop button that leaves the screen flow: after an optional animation it loads `goToScene` replacing
/// every loaded scene, the persistent one included.
class SceneTransaction : public engine::Behaviour<SceneTransaction, SomClique>
{
public:
    std::string goToScene;
    /// May be empty.
    std::string triggerName;
    /// May be absent.
    engine::Handle<engine::Animator> animator;
    /// Seconds between the end of the hop and the load.
    float timeToWait = 0.5f;

    void EventoClique() override;
    void ActionFinishClique() override;
    void IniciaAnimacao();

protected:
    engine::Routine Transicao(float espera);
};

} // namespace zunko
