#include "engine/Boot.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderSystem.h"

namespace engine
{

void Boot(Engine& engine, Services& services, const GameSettings& settings)
{
    auto input = std::make_shared<InputSystem>(engine);
    auto physics = std::make_shared<PhysicsWorld>();
    auto render = std::make_shared<RenderModule>(engine, settings.sortingLayers);
    // The UI lies above the world; the router sorts the hits, so the providers' order does not matter.
    input->targets.Add(&render->HitProvider());
    input->targets.Add(physics.get());
    engine.AddModule(input);
    engine.AddModule(physics);
    engine.AddModule(std::make_shared<AnimationModule>());
    engine.AddModule(render);
    engine.AddModule(services.MakeModule());
}

} // namespace engine
