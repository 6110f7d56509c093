#pragma once

#include <array>
#include <string>

namespace zunko
{

/// The seven brand characters, stored as an integer. A value's name is also the character's stored name and
/// the root of its preference keys.
enum class EnumPersonagem
{
    Tavo = 0,
    Nuvela = 1,
    Ruzino = 2,
    Bimo = 3,
    Orleta = 4,
    Quenzo = 5,
    Valtrim = 6
};

inline constexpr std::array<const char*, 7> nomesPersonagem = {"Tavo",   "Nuvela", "Ruzino", "Bimo",
                                                               "Orleta", "Quenzo", "Valtrim"};

inline std::string NomePersonagem(EnumPersonagem p)
{
    return nomesPersonagem.at(static_cast<std::size_t>(p));
}

} // namespace zunko
