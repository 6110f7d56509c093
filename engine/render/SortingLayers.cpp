#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

#include <array>
#include <set>

namespace engine
{
namespace
{
constexpr std::array<const char*, 6> names{"Default", "Fundo", "Objetos", "Zunko", "Frente", "UI"};
} // namespace

int SortingLayers::ValueOf(const std::string& name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<int>(i);
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        Log::Warning("Camada de desenho desconhecida: " + name);
    return 0;
}

bool SortingLayers::Exists(const std::string& name)
{
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

std::string SortingLayers::NameOf(int value)
{
    if (value >= 0 && value < static_cast<int>(names.size()))
        return names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

} // namespace engine
