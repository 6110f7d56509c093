#pragma once

#include "engine/core/Error.h"

#include <array>
#include <string_view>

namespace zunko
{

/// The 25 catalogue items. The identifier text keys the saved stock and in-use flag.
enum class Item
{
    AGUA = 0,
    CENOURA = 1,
    BROCOLIS = 2,
    BISCOITO = 3,
    MACA = 4,
    BANANA = 5,
    RACAO = 6,
    SAUDE_P = 7,
    SAUDE_G = 8,
    ENERGIA_P = 9,
    ENERGIA_G = 10,
    CASA_AZUL = 11,
    CASA_ROSA = 12,
    CASA_VERM = 13,
    CASA_AMAR = 14,
    CASA_VERDE = 15,
    CASA_LARANJA = 16,
    CASA_BRANCA = 17,
    COLEIRA_AZUL = 18,
    COLEIRA_ROSA = 19,
    COLEIRA_VERM = 20,
    COLEIRA_VERDE = 21,
    COLEIRA_AMARELA = 22,
    COLEIRA_LARANJA = 23,
    COLEIRA_BRANCA = 24
};

inline constexpr int itemCount = 25;

/// Identifier text of each value, in declaration order.
inline constexpr std::array<std::string_view, itemCount> nomesItem{
    "AGUA",         "CENOURA",       "BROCOLIS",        "BISCOITO",        "MACA",
    "BANANA",       "RACAO",         "SAUDE_P",         "SAUDE_G",         "ENERGIA_P",
    "ENERGIA_G",    "CASA_AZUL",     "CASA_ROSA",       "CASA_VERM",       "CASA_AMAR",
    "CASA_VERDE",   "CASA_LARANJA",  "CASA_BRANCA",     "COLEIRA_AZUL",    "COLEIRA_ROSA",
    "COLEIRA_VERM", "COLEIRA_VERDE", "COLEIRA_AMARELA", "COLEIRA_LARANJA", "COLEIRA_BRANCA"};

inline std::string_view Nome(Item item)
{
    const auto i = static_cast<std::size_t>(item);
    if (i >= nomesItem.size())
        throw engine::Error("Item inválido");
    return nomesItem[i];
}

/// How a shop tile shows its price.
enum class Status_Compra
{
    COM_DINHEIRO = 0,
    INATIVO = 1,
    SEM_DINHEIRO = 2
};

} // namespace zunko
