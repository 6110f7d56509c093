#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/base/Ambiente.h"
#include "game/data/Item.h"

#include <array>
#include <string>
#include <string_view>

namespace zunko
{

/// One catalogue record: the item's constant data and its live stock, in-use flag and shop tile.
class CadastroItemLoja
{
public:
    // The catalogue columns, indexed by Item. Constant, so every record shares one copy.
    static const std::array<zunko::Ambiente, itemCount> ambientes;
    static const std::array<std::string_view, itemCount> nomesProprios;
    static const std::array<int, itemCount> custosDeCompra;
    /// Percentage points; 0 for the permanent cosmetics.
    static const std::array<int, itemCount> valoresAumentoBarra;
    static const std::array<int, itemCount> estoqueInicial;
    /// Hexadecimal colour of the permanent cosmetics; empty for consumables.
    static const std::array<std::string_view, itemCount> coresPersononalizacoes;
    static const std::array<std::string_view, itemCount> informacoesDetalhes;

    /// Reads (or, before the tutorial is completed, resets and saves) the item's stock and in-use flag.
    explicit CadastroItemLoja(Item nome);

    int AumentoBarra() const { return aumentoBarra; }
    int Valor() const { return valor; }
    const std::string& Informacao() const { return informacao; }
    const std::string& Nome() const { return nome; }
    engine::Color Cor() const { return cor; }
    zunko::Ambiente Ambiente() const { return ambiente; }
    /// The identifier text ("AGUA", "COLEIRA_ROSA") that keys the saved values.
    std::string EnumNome() const { return std::string(zunko::Nome(enumNome)); }
    Item GetItem() const { return enumNome; }
    /// Permanent cosmetics (bought once, then selected).
    bool IsEterno() const { return ambiente == zunko::Ambiente::QUINTAL; }

    int Estoque() const { return estoque; }
    /// Saves the new stock at once.
    void Estoque(int value);
    /// Stock and in-use flag back from the store (after a failed save was undone).
    void RecarregaSalvo();

    bool EmUso() const { return emUso; }
    /// Not saved here: the inventory saves the selection.
    void EmUso(bool value) { emUso = value; }

    /// The shop tile now showing this record; empty when no shop is open.
    engine::Handle<engine::GameObject> ItemMono() const { return itemMono; }
    void ItemMono(engine::Handle<engine::GameObject> value) { itemMono = value; }

private:
    int aumentoBarra = 0;
    int valor = 0;
    int estoque = 0;
    std::string informacao;
    std::string nome;
    /// Transparent black for consumables.
    engine::Color cor{0, 0, 0, 0};
    zunko::Ambiente ambiente = zunko::Ambiente::QUINTAL;
    Item enumNome = Item::AGUA;
    bool emUso = false;
    engine::Handle<engine::GameObject> itemMono;
};

} // namespace zunko
