#pragma once

#include "engine/core/Error.h"

#include <array>
#include <string_view>

namespace zunko
{

/// The four need bars.
enum class Barra
{
    SAUDE = 0,
    ALIMENTACAO = 1,
    FELICIDADE = 2,
    ENERGIA = 3
};

/// Identifier text of each value, in declaration order.
inline constexpr std::array<std::string_view, 4> nomesBarra{"SAUDE", "ALIMENTACAO", "FELICIDADE", "ENERGIA"};

inline std::string_view Nome(Barra barra)
{
    const auto i = static_cast<std::size_t>(barra);
    if (i >= nomesBarra.size())
        throw engine::Error("Barra inválida");
    return nomesBarra[i];
}

} // namespace zunko
