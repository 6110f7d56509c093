/*
 * Translates between layer names and numbers by position in the current RenderModule's table, or
 * in a one-name table when there is no module. Matching is case-sensitive, and the first of two
 * equal names wins.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

#include <vector>

namespace engine
{
namespace
{
const std::vector<std::string>& Names()
{
    static const std::vector<std::string> engineOnly = {"Default"};
    RenderModule* module = RenderModule::Current();
    return module ? module->SortingLayers() : engineOnly;
}
} // namespace

int SortingLayers::ValueOf(const std::string& name)
{
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<int>(i);
    RenderModule* module = RenderModule::Current();
    // Without a module there is no record of earlier warnings, so each miss is logged.
    if (!module || module->FirstUnknown(name))
        Log::Warning("Camada de desenho desconhecida: " + name);
    return 0;
}

bool SortingLayers::Exists(const std::string& name)
{
    for (const auto& n : Names())
        if (name == n)
            return true;
    return false;
}

std::string SortingLayers::NameOf(int value)
{
    const auto& names = Names();
    // With two layers, 1 gives the second name, while 2 and -1 come back as "2" and "-1".
    if (value >= 0 && value < static_cast<int>(names.size()))
        return names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

} // namespace engine
