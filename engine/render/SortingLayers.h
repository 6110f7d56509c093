#pragma once

#include <string>

namespace engine
{

/// The fixed table of drawing layers, bottom to top: "Default" 0, "Fundo" 1, "Objetos" 2, "Zunko" 3,
/// "Frente" 4, "UI" 5. Renderers keep the value; other integers are allowed and sort as numbers.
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
