/*
 * Builds the shop's sections from the catalogue, carries out purchases and selections, and hands
 * the next environment over when the shop goes away. Start registers the shop, listens for the
 * request to leave and creates the tiles. A click runs through CliqueBotaoLoja, which changes
 * stock or use first and then refreshes the tiles found through TileDe. The shared `novoAmbiente`
 * starts as the current environment, may be changed by clicks and is read in OnDestroy.
 */
#include "game/shop/LojaManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/data/CadastroItemLoja.h"
#include "game/data/InventarioController.h"
#include "game/data/PlacarMoedas.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/BotaoManager.h"
#include "game/screens/ClickVoltar.h"
#include "game/screens/EventosTelas.h"
#include "game/shop/AbstractItemLojaMono.h"
#include "game/shop/FestaCompra.h"
#include "game/shop/IconeCategoria.h"
#include "game/shop/ItemLojaConsumivel.h"
#include "game/ui/Util.h"

namespace zunko
{

const std::string LojaManager::gatilhoSaindo = "gatilho_loja_saindo";

namespace
{
// Null when the item has no living tile or the tile lacks the component, so callers test the
// result.
AbstractItemLojaMono* TileDe(const CadastroItemLoja& item)
{
    if (engine::GameObject* tile = item.ItemMono().Get())
        return tile->GetComponent<AbstractItemLojaMono>();
    return nullptr;
}

Ambiente AmbienteAtual()
{
    if (auto ambientes = Hub::AmbienteManager())
        return ambientes->GetCurrentAmbiente();
    return Ambiente::QUINTAL;
}
} // namespace

void LojaManager::Start()
{
    Hub::SetLoja(this);
    // The event arrives by reference: the handler starts the exit animation and writes its length
    // into the delay for the publisher to read. Without a panel or an animator the delay keeps the
    // value it came with.
    Eventos::Assina<VoltarDaLoja>(*this,
                                  [this](VoltarDaLoja& e)
                                  {
                                      SaidaAnimada();
                                      if (engine::GameObject* painel = lojaAnimada.Get())
                                          if (auto* animator = painel->GetComponent<engine::Animator>())
                                              e.delay = Util::GetTimeLengthAnimator(*animator);
                                  });
    ExibeByAmbiente();
    // The default for a visit without purchases: closing leads back to where the shop was opened.
    novoAmbiente = AmbienteAtual();
    if (auto botoes = Hub::BotaoManager())
    {
        botoes->SetAsVoltar();
        if (engine::GameObject* voltar = botoes->botaoVoltar.Get())
            if (auto* click = voltar->GetComponent<ClickVoltar>())
                click->SetVoltar(ClickVoltar::Voltar::LOJA);
    }
}

void LojaManager::OnDestroy()
{
    // While the application quits there is no screen to return to, so the handover is skipped.
    if (BotaoManager::isQuitting)
        return;
    // When the whole run shuts down, the environment screen may already be gone.
    if (auto ambientes = Hub::AmbienteManager())
        ambientes->BackFromStore(novoAmbiente);
    if (auto botoes = Hub::BotaoManager())
        botoes->HideAll();
}

// The given environment comes first. Being static, it gives the order for an environment other
// than the current one too.
std::array<Ambiente, 3> LojaManager::OrdemExibicao(Ambiente atual)
{
    switch (atual)
    {
    case Ambiente::COZINHA:
        return {Ambiente::COZINHA, Ambiente::PETSHOP, Ambiente::QUINTAL};
    case Ambiente::PETSHOP:
        return {Ambiente::PETSHOP, Ambiente::COZINHA, Ambiente::QUINTAL};
    case Ambiente::QUINTAL:
        break;
    }
    return {Ambiente::QUINTAL, Ambiente::PETSHOP, Ambiente::COZINHA};
}

std::array<Ambiente, 3> LojaManager::GetOrdemExibicao() const
{
    return OrdemExibicao(AmbienteAtual());
}

void LojaManager::ExibeByAmbiente()
{
    engine::GameObject* container = containerLoja.Get();
    auto resources = Hub::Resources();
    const auto& cadastro = InventarioController::CadastroGeral();
    for (Ambiente categoria : GetOrdemExibicao())
    {
        if (engine::GameObject* modelo = iconeCategoria.Get())
        {
            engine::GameObject& cabecalho = engine::Instantiate(*modelo, container);
            cabecalho.SetActive(true);
            cabecalho.GetTransform().SetLocalScale({1, 1});
            if (auto* icone = cabecalho.GetComponent<IconeCategoria>())
            {
                icone->CorFundo(resources->GetCorCategorias(categoria));
                icone->NomeCategoria(resources->GetTextoCategorias(categoria));
            }
        }
        // The backyard section holds the permanent items; it alone uses the permanent template.
        const bool eterno = categoria == Ambiente::QUINTAL;
        engine::GameObject* modelo = eterno ? iconePermanente.Get() : iconeConsumivel.Get();
        if (!modelo)
            continue;
        // The enum value is the index into the catalogue, so the order of Ambiente and the order
        // of the catalogue's lists must match.
        for (CadastroItemLoja* item : cadastro[static_cast<std::size_t>(categoria)])
        {
            engine::GameObject& tile = engine::Instantiate(*modelo, container);
            // Switched on explicitly, so the templates themselves can stay inactive.
            tile.SetActive(true);
            tile.GetTransform().SetLocalScale({1, 1});
            if (auto* mono = tile.GetComponent<AbstractItemLojaMono>())
            {
                mono->SetConfigItem(*item);
                mono->SetObjetoItem(*item);
            }
        }
    }
}

void LojaManager::SaidaAnimada()
{
    if (engine::GameObject* painel = lojaAnimada.Get())
        if (auto* animator = painel->GetComponent<engine::Animator>())
            animator->SetTrigger(gatilhoSaindo);
}

// A consumable is bought again on each click. A permanent item is paid for once, and later clicks
// just put it in use. When the coins do not suffice, the method returns before any stock,
// selection or environment changes.
void LojaManager::CliqueBotaoLoja(CadastroItemLoja& item)
{
    // A purchase is one change: the price and the stock land in the store together or not at all, and
    // memory follows only once both were written (a failed commit later reloads both).
    auto comprar = [&](int novoEstoque)
    {
        // Coins equal to the price are enough: with a price of 50, a balance of 50 buys and 49
        // does not.
        if (DataBase::GetMoedas() < item.Valor())
        {
            engine::Log::Warning("Moedas insuficientes para " + item.EnumNome());
            return false;
        }
        engine::PreferenceStore* store = engine::PreferenceStore::Current();
        auto grava = [&]
        {
            DataBase::GastaMoedas(item.Valor());
            item.Estoque(novoEstoque);
        };
        if (store)
            store->Together(grava);
        else
            grava();
        // The display and the party come after the write, so an exception from it leaves both
        // untouched.
        if (auto placar = Hub::Placar())
            placar->ExibeMoedas(true);
        if (AbstractItemLojaMono* tile = TileDe(item); tile && festa)
            festa->Soltar(tile->GetGameObject());
        return true;
    };
    if (!item.IsEterno())
    {
        // The new total is worked out before the purchase and passed in whole: a stock of 2 is
        // written as 3.
        if (!comprar(item.Estoque() + 1))
            return;
        if (auto* tile = dynamic_cast<ItemLojaConsumivel*>(TileDe(item)))
            tile->ExibeEstoqueItem();
        novoAmbiente = item.Ambiente();
    }
    else
    {
        // Zero stock means not owned yet. An owned item has stock 1, so the short circuit skips
        // the payment and the party.
        if (item.Estoque() == 0 && !comprar(1))
            return;
        // Decided by the item's name, so renaming such an item changes where the shop leads.
        // Putting an owned one in use counts too, while other permanent items leave the
        // environment as it was.
        if (item.Nome().find("Casinha") != std::string::npos)
            novoAmbiente = Ambiente::QUINTAL;
        ItemSelecionado(item);
    }
    InventarioController::ItemCompradoSelecionado(&item);
    // Comes last, so that the buttons are set from the new balance and selection.
    RefreshLoja();
}

void LojaManager::RefreshLoja()
{
    for (const auto& lista : InventarioController::CadastroGeral())
        for (CadastroItemLoja* item : lista)
            if (AbstractItemLojaMono* tile = TileDe(*item))
                tile->SetBotaoItem();
}

void LojaManager::ItemSelecionado(CadastroItemLoja& item)
{
    // Marked before the button is set, so the tile is updated with the item already in use.
    item.EmUso(true);
    if (AbstractItemLojaMono* tile = TileDe(item))
        tile->SetBotaoItem();
}

} // namespace zunko
