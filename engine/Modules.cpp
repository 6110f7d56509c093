#include "engine/Modules.h"

#include "engine/Engine.h"

namespace engine
{

void InstallModules(Engine& /*engine*/)
{
    // Filled in as the modules land.
}

} // namespace engine
