/*
 * Keeps the run's inventory: the catalogue records, the bags of owned consumables and the doghouse
 * and collar in use. The public methods reach this state through Atual, which builds it on first
 * use, except Recarrega, which does nothing before that. ItemCompradoSelecionado puts a consumable
 * in its bag or passes a cosmetic in use on to Seleciona, which swaps the current one, saves both
 * flags and publishes SelecaoMudou for the one taken off. UtilizaItem is the way out of a bag, and
 * Recarrega brings everything back in line with the store.
 */
#include "game/data/InventarioController.h"

#include "engine/Engine.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/data/EventosInventario.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <memory>

namespace zunko
{
namespace
{

struct Estado
{
    // Held through unique_ptr so that each record keeps its address while the vector grows; the
    // lists, bags and current cosmetics point at them.
    std::vector<std::unique_ptr<CadastroItemLoja>> registros;
    std::array<InventarioController::Lista, 3> cadastroGeral;
    InventarioController::Lista sacolaComida;
    InventarioController::Lista sacolaPetShop;
    CadastroItemLoja* casinhaAtual = nullptr;
    CadastroItemLoja* coleiraAtual = nullptr;
};

// The run's records: built on first use, destroyed with the engine (a new engine is a new run).
struct Registros
{
    std::unique_ptr<Estado> estado;
};

std::unique_ptr<Estado>& EstadoDaRodada()
{
    return engine::Engine::Current().RunData<Registros>().estado;
}

// Creation order: foods, elixirs, collars, doghouses (each in its shop order).
constexpr std::array<Item, 7> comidas{Item::AGUA, Item::CENOURA, Item::BROCOLIS, Item::BISCOITO,
                                      Item::MACA, Item::BANANA,  Item::RACAO};
constexpr std::array<Item, 4> elixires{Item::SAUDE_P, Item::SAUDE_G, Item::ENERGIA_P, Item::ENERGIA_G};
// The free white collar comes first, so that a saved choice later in the list replaces it when the
// state is built; casinhas follows the same rule.
constexpr std::array<Item, 7> coleiras{Item::COLEIRA_BRANCA, Item::COLEIRA_AZUL,  Item::COLEIRA_ROSA,
                                       Item::COLEIRA_VERM,   Item::COLEIRA_VERDE, Item::COLEIRA_AMARELA,
                                       Item::COLEIRA_LARANJA};
constexpr std::array<Item, 7> casinhas{Item::CASA_BRANCA, Item::CASA_AZUL, Item::CASA_ROSA,   Item::CASA_VERM,
                                       Item::CASA_VERDE,  Item::CASA_AMAR, Item::CASA_LARANJA};

Estado& Atual()
{
    std::unique_ptr<Estado>& estado = EstadoDaRodada();
    if (!estado)
    {
        estado = std::make_unique<Estado>();
        auto cria = [&estado](auto& itens, InventarioController::Lista& lista)
        {
            for (Item item : itens)
            {
                estado->registros.push_back(std::make_unique<CadastroItemLoja>(item));
                lista.push_back(estado->registros.back().get());
            }
        };
        auto& geral = estado->cadastroGeral;
        try
        {
            cria(comidas, geral[static_cast<std::size_t>(Ambiente::COZINHA)]);
            cria(elixires, geral[static_cast<std::size_t>(Ambiente::PETSHOP)]);
            cria(coleiras, geral[static_cast<std::size_t>(Ambiente::QUINTAL)]);
            cria(casinhas, geral[static_cast<std::size_t>(Ambiente::QUINTAL)]);
        }
        catch (...)
        {
            // A store failure must not leave half a catalogue behind for the next use.
            estado.reset();
            throw;
        }
        // Runs once estado is set, so the Atual call inside ItemCompradoSelecionado returns this
        // state instead of building again. White cosmetics are in use from their constructor and
        // are selected first; if COLEIRA_ROSA is owned and saved as in use, white is then switched
        // off, saved as such and replaced.
        for (auto& lista : geral)
            for (CadastroItemLoja* registro : lista)
                if (registro->Estoque() > 0)
                    InventarioController::ItemCompradoSelecionado(registro);
    }
    return *estado;
}

void AdicionaSemRepetir(InventarioController::Lista& sacola, CadastroItemLoja* item)
{
    if (std::find(sacola.begin(), sacola.end(), item) == sacola.end())
        sacola.push_back(item);
}

bool Contem(const std::string& texto, const char* palavra)
{
    return texto.find(palavra) != std::string::npos;
}

// A shop tile that is still open shows the old selection until told.
void RefrescaTile(CadastroItemLoja* item)
{
    Eventos::Publica(SelecaoMudou{item});
}

// Takes the current pointer by reference and the matching DataBase setter, so collars and
// doghouses share one swap. A null novo just clears the selection. The new record's flag is saved
// as the caller left it.
void Seleciona(CadastroItemLoja*& atual, CadastroItemLoja* novo, void (*salva)(const std::string&, bool))
{
    if (atual)
    {
        atual->EmUso(false);
        salva(atual->EnumNome(), false);
        RefrescaTile(atual);
    }
    atual = novo;
    if (atual)
        salva(atual->EnumNome(), atual->EmUso());
}

} // namespace

const std::array<InventarioController::Lista, 3>& InventarioController::CadastroGeral()
{
    return Atual().cadastroGeral;
}

InventarioController::Lista& InventarioController::GetComidaSacola()
{
    return Atual().sacolaComida;
}

InventarioController::Lista& InventarioController::GetPetShopSacola()
{
    return Atual().sacolaPetShop;
}

void InventarioController::ItemCompradoSelecionado(CadastroItemLoja* item)
{
    if (!item)
        return;
    Estado& e = Atual();
    switch (item->Ambiente())
    {
    case Ambiente::PETSHOP:
        AdicionaSemRepetir(e.sacolaPetShop, item);
        break;
    case Ambiente::COZINHA:
        AdicionaSemRepetir(e.sacolaComida, item);
        break;
    case Ambiente::QUINTAL:
        // A cosmetic that is owned but not in use fails both tests and leaves the selection alone.
        if (Contem(item->Nome(), "Coleira") && item->EmUso())
            SetColeiraSelecionada(item);
        else if (Contem(item->Nome(), "Casinha") && item->EmUso())
            SetCasinhaSelecionada(item);
        break;
    }
}

void InventarioController::SetColeiraSelecionada(CadastroItemLoja* novaColeira)
{
    Seleciona(Atual().coleiraAtual, novaColeira, &DataBase::SetColeiraZunko);
}

void InventarioController::SetCasinhaSelecionada(CadastroItemLoja* novaCasinha)
{
    Seleciona(Atual().casinhaAtual, novaCasinha, &DataBase::SetCasinhaZunko);
}

void InventarioController::UtilizaItem(CadastroItemLoja* item)
{
    if (!item)
        return;
    Estado& e = Atual();
    // Saved before the bag changes: if the write throws, the item stays in its bag. With stock 2
    // the method stops below at 1; with stock 1 it reaches 0 and the item is removed.
    item->Estoque(item->Estoque() - 1);
    if (item->Estoque() > 0)
        return;
    Lista* sacola = nullptr;
    if (item->Ambiente() == Ambiente::PETSHOP)
        sacola = &e.sacolaPetShop;
    else if (item->Ambiente() == Ambiente::COZINHA)
        sacola = &e.sacolaComida;
    if (sacola)
        sacola->erase(std::remove(sacola->begin(), sacola->end(), item), sacola->end());
}

void InventarioController::Recarrega()
{
    // Nothing is built yet, so nothing can disagree with the store; the first use will read it.
    if (!EstadoDaRodada())
        return;
    Estado& e = *EstadoDaRodada();
    // Records go first, since the bags and selections below are worked out from their fresh stock
    // and flags.
    for (auto& registro : e.registros)
        registro->RecarregaSalvo();
    // Only emptied items are erased, so the rest keep their order; items whose stock came back are
    // added at the end further down.
    for (Lista* sacola : {&e.sacolaComida, &e.sacolaPetShop})
        sacola->erase(std::remove_if(sacola->begin(), sacola->end(),
                                     [](CadastroItemLoja* item) { return item->Estoque() <= 0; }),
                      sacola->end());
    // The selection the store holds: the last owned cosmetic saved as in use, else the free one.
    auto escolhe = [&e](CadastroItemLoja*& atual, const char* palavra)
    {
        CadastroItemLoja* escolhido = nullptr;
        CadastroItemLoja* gratis = nullptr;
        for (CadastroItemLoja* item : e.cadastroGeral[static_cast<std::size_t>(Ambiente::QUINTAL)])
        {
            if (!Contem(item->Nome(), palavra))
                continue;
            if (item->Valor() == 0 && !gratis)
                gratis = item;
            // Overwritten on each match, so the last one in list order wins, as it does when the
            // state is built.
            if (item->EmUso() && (item->Estoque() > 0 || item->Valor() == 0))
                escolhido = item;
            // Cleared on each record after its flag was read, so at most one of the group is in
            // use once atual is set below. This changes memory only; a reload saves nothing.
            item->EmUso(false);
        }
        atual = escolhido ? escolhido : gratis;
        if (atual)
            atual->EmUso(true);
    };
    escolhe(e.coleiraAtual, "Coleira");
    escolhe(e.casinhaAtual, "Casinha");
    for (auto& lista : e.cadastroGeral)
        for (CadastroItemLoja* item : lista)
        {
            if (item->Estoque() > 0 && item->Ambiente() == Ambiente::COZINHA)
                AdicionaSemRepetir(e.sacolaComida, item);
            else if (item->Estoque() > 0 && item->Ambiente() == Ambiente::PETSHOP)
                AdicionaSemRepetir(e.sacolaPetShop, item);
            // Published after both selections are settled, so a tile refreshed now reads the final
            // flags.
            RefrescaTile(item);
        }
}

engine::Color InventarioController::GetCasinhaAtual()
{
    CadastroItemLoja* casinha = Atual().casinhaAtual;
    return casinha ? casinha->Cor() : Util::HexToColor("FFFFFF");
}

engine::Color InventarioController::GetColorZunkoCasinha()
{
    CadastroItemLoja* casinha = Atual().casinhaAtual;
    const bool branca = casinha && casinha->GetItem() == Item::CASA_BRANCA;
    return Util::HexToColor(branca ? "785E41" : "FFFFFF");
}

engine::Color InventarioController::GetColeiraAtual()
{
    CadastroItemLoja* coleira = Atual().coleiraAtual;
    return coleira ? coleira->Cor() : engine::Color::White();
}

CadastroItemLoja* InventarioController::CasinhaAtual()
{
    return Atual().casinhaAtual;
}

CadastroItemLoja* InventarioController::ColeiraAtual()
{
    return Atual().coleiraAtual;
}

CadastroItemLoja* InventarioController::Get(Item item)
{
    // The four creation lists cover all 25 items, so null comes back only for a value outside the
    // enumeration.
    for (auto& lista : Atual().cadastroGeral)
        for (CadastroItemLoja* registro : lista)
            if (registro->GetItem() == item)
                return registro;
    return nullptr;
}

} // namespace zunko
