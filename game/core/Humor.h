#pragma once

#include "engine/core/Error.h"

#include <array>
#include <string_view>

namespace zunko
{

/// The pet's mood, derived from its needs.
enum class Humor
{
    NEUTRO = 0,
    FELIZ = 1,
    TRISTE = 2
};

/// Identifier text of each value, in declaration order.
inline constexpr std::array<std::string_view, 3> nomesHumor{"NEUTRO", "FELIZ", "TRISTE"};

inline std::string_view Nome(Humor humor)
{
    const auto i = static_cast<std::size_t>(humor);
    if (i >= nomesHumor.size())
        throw engine::Error("Humor inválido");
    return nomesHumor[i];
}

} // namespace zunko
