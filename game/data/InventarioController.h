#pragma once

#include "engine/core/Math.h"
#include "game/data/CadastroItemLoja.h"

#include <array>
#include <vector>

namespace zunko
{

/// The inventory: the 25 catalogue records (built on first use, kept for the run), the two bags of owned
/// consumables shown by the carousel, and the doghouse and collar in use. Records are owned here; bags and
/// the current cosmetics point at them.
class InventarioController
{
public:
    InventarioController() = delete;

    using Lista = std::vector<CadastroItemLoja*>;

    /// The whole catalogue by category; position is the Ambiente value.
    static const std::array<Lista, 3>& CadastroGeral();
    /// Owned food with stock above 0, in the order it became owned (the live list).
    static Lista& GetComidaSacola();
    /// Owned elixirs with stock above 0 (the live list).
    static Lista& GetPetShopSacola();

    /// Registers a record that has just become owned or selected.
    static void ItemCompradoSelecionado(CadastroItemLoja* item);
    /// Callers set the new one's EmUso before the call.
    static void SetColeiraSelecionada(CadastroItemLoja* novaColeira);
    static void SetCasinhaSelecionada(CadastroItemLoja* novaCasinha);
    /// Consumes one unit; the record leaves its bag when none is left.
    static void UtilizaItem(CadastroItemLoja* item);

    /// Colour of the doghouse walls (white when none is in use).
    static engine::Color GetCasinhaAtual();
    /// Colour of the pet's name on the doghouse: brown on the white doghouse, else white.
    static engine::Color GetColorZunkoCasinha();
    /// Colour of the collar (white when none is in use).
    static engine::Color GetColeiraAtual();

    static CadastroItemLoja* CasinhaAtual();
    static CadastroItemLoja* ColeiraAtual();
    /// The record of one item.
    static CadastroItemLoja* Get(Item item);

    /// After a failed save was undone: every record, the bags and the selections follow the store again.
    static void Recarrega();
};

} // namespace zunko
