#pragma once

#include <string>

namespace engine
{

/// The table of drawing layers, bottom to top, that the game gave at boot (GameSettings::sortingLayers; the
/// engine alone knows only "Default" 0). Renderers keep the value; other integers are allowed and sort as
/// numbers.
class SortingLayers
{
public:
    /// The value of a layer name; an unknown name logs a warning once and gives "Default".
    static int ValueOf(const std::string& name);
    /// True when `name` is in the table.
    static bool Exists(const std::string& name);
    /// The name of a value, or the number as text when it has none.
    static std::string NameOf(int value);
};

} // namespace engine
