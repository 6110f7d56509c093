#pragma once

#include "engine/core/Error.h"

#include <array>
#include <string_view>

namespace zunko
{

/// The minigames; stored as their integer and used as a key suffix by their identifier text.
enum class Minigame
{
    MEMORIA = 0,
    CORRIDA = 1,
    FLAPDOG = 2
};

/// Identifier text of each value, in declaration order (the suffix of "tutorialMinigame" keys).
inline constexpr std::array<std::string_view, 3> nomesMinigame{"MEMORIA", "CORRIDA", "FLAPDOG"};

inline std::string_view Nome(Minigame minigame)
{
    const auto i = static_cast<std::size_t>(minigame);
    if (i >= nomesMinigame.size())
        throw engine::Error("Minigame inválido");
    return nomesMinigame[i];
}

} // namespace zunko
