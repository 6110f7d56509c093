#pragma once

#include "engine/core/Error.h"

#include <array>
#include <string_view>

namespace zunko
{

/// The environments, which are also the item categories.
enum class Ambiente
{
    QUINTAL = 0,
    COZINHA = 1,
    PETSHOP = 2
};

/// Identifier text of each value, in declaration order.
inline constexpr std::array<std::string_view, 3> nomesAmbiente{"QUINTAL", "COZINHA", "PETSHOP"};

inline std::string_view Nome(Ambiente ambiente)
{
    const auto i = static_cast<std::size_t>(ambiente);
    if (i >= nomesAmbiente.size())
        throw engine::Error("Ambiente inválido");
    return nomesAmbiente[i];
}

} // namespace zunko
