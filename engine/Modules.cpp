/*
 * Installs input, physics, animation and drawing on one engine; where phase and order tie, table
 * position decides who runs first.
 */
#include "engine/Modules.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"

namespace engine
{

void InstallModules(Engine& engine)
{
    InstallInput(engine);
    InstallPhysics(engine);
    InstallAnimation(engine);
    InstallRendering(engine);
}

} // namespace engine
