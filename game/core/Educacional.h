#pragma once

#include "game/core/Barra.h"

#include <string>

namespace zunko
{

/// Care tips about real dogs, shown when a need is low.
class Educacional
{
public:
    Educacional() = delete;

    /// A random tip for the bar; ENERGIA has none and fails with "Barra inválida".
    static std::string GetMensagemBarra(Barra barra);
};

} // namespace zunko
