#pragma once

#include <string>

namespace zunko
{

/// A text setting that holds a scene name; the scene editor would offer a picker for it. No effect while
/// the game runs.
struct SceneAttribute
{
    std::string nome;
    operator const std::string&() const { return nome; }
};

} // namespace zunko
