/*
 * Checks the item inventory against the saved data, then the picture and colour lookups and the
 * animated coin display. The inventory tests write the saved state first and then ask the
 * controller, comparing its records and bags with what the database holds afterwards. Records are
 * shared: changing the stock or use of one obtained from Get affects what the bags and the current
 * collar or doghouse report.
 */
#include "../environments/AmbientesFixture.h"

#include "engine/core/Error.h"
#include "game/data/PlacarMoedas.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/ui/Util.h"

#include <string>
#include <vector>

using zunko::Ambiente;
using zunko::CadastroItemLoja;
using zunko::DataBase;
using zunko::InventarioController;
using zunko::Item;
using zunko_test::AmbientesTest;

namespace
{
// Keeps the order and any duplicates of the bag, so comparing the result with a plain vector
// checks both. The pointers in the list must not be null.
std::vector<Item> Itens(const InventarioController::Lista& lista)
{
    std::vector<Item> out;
    for (const CadastroItemLoja* r : lista)
        out.push_back(r->GetItem());
    return out;
}
} // namespace

using InventarioTest = AmbientesTest;

TEST_F(InventarioTest, NewGameResetsEveryStockToTheInitialColumnAndSavesIt)
{
    // A stock left from an earlier start before the tutorial ended does not count.
    DataBase::SetEstoqueItem("RACAO", 5);
    // The reset has to undo this too: the white collar is expected back in use below.
    DataBase::SetColeiraZunko("COLEIRA_BRANCA", false);

    EXPECT_EQ(Itens(InventarioController::GetComidaSacola()), std::vector<Item>{Item::BISCOITO});
    EXPECT_EQ(Itens(InventarioController::GetPetShopSacola()),
              (std::vector<Item>{Item::SAUDE_G, Item::ENERGIA_P}));
    for (int i = 0; i < zunko::itemCount; ++i)
    {
        const auto item = static_cast<Item>(i);
        const CadastroItemLoja* r = InventarioController::Get(item);
        ASSERT_NE(r, nullptr);
        // The item's numeric value is the index into the initial stock column, so the enum and
        // that column must keep the same order, starting at 0 without gaps.
        const int esperado = CadastroItemLoja::estoqueInicial[static_cast<std::size_t>(i)];
        EXPECT_EQ(r->Estoque(), esperado) << r->EnumNome();
        // The record and the database are compared separately: a reset that changed only the
        // record in memory would fail here.
        EXPECT_EQ(DataBase::GetEstoqueItem(r->EnumNome()), esperado) << r->EnumNome();
        // The boundary lies between values 10 and 11. An item inserted before it in the enum
        // shifts the later ones and breaks this check.
        EXPECT_EQ(r->IsEterno(), i >= 11) << r->EnumNome();
    }
    EXPECT_EQ(InventarioController::ColeiraAtual()->GetItem(), Item::COLEIRA_BRANCA);
    EXPECT_EQ(InventarioController::CasinhaAtual()->GetItem(), Item::CASA_BRANCA);
    EXPECT_TRUE(DataBase::GetColeiraZunko("COLEIRA_BRANCA"));
    EXPECT_TRUE(DataBase::GetCasinhaZunko("CASA_BRANCA"));
    // The white doghouse carries the name in brown.
    EXPECT_EQ(InventarioController::GetColorZunkoCasinha(), zunko::Util::HexToColor("785E41"));

    const CadastroItemLoja* maca = InventarioController::Get(Item::MACA);
    EXPECT_EQ(maca->Nome(), "Maçã");
    EXPECT_EQ(maca->Informacao(), "Aumenta a alimentação em 30%");
    EXPECT_EQ(maca->Cor(), (engine::Color{0, 0, 0, 0}));
    const CadastroItemLoja* verde = InventarioController::Get(Item::CASA_VERDE);
    EXPECT_EQ(verde->Valor(), 120);
    EXPECT_EQ(verde->Informacao(), "");
    EXPECT_EQ(verde->AumentoBarra(), 0);
}

TEST_F(InventarioTest, SavedCollarInUseTakesOverFromTheWhiteOne)
{
    // Without this the saved stocks below would be replaced by the initial ones, as in the new
    // game test.
    DataBase::SetTutorialCompleted();
    DataBase::SetEstoqueItem("COLEIRA_AZUL", 1);
    DataBase::SetColeiraZunko("COLEIRA_AZUL", true);
    DataBase::SetEstoqueItem("COLEIRA_BRANCA", 1);
    // Both collars are now saved as in use. Only one may remain so: the blue one wins, and the
    // white one is cleared in its record and in the saved data.
    DataBase::SetColeiraZunko("COLEIRA_BRANCA", true);
    DataBase::SetEstoqueItem("CASA_BRANCA", 1);
    DataBase::SetEstoqueItem("RACAO", 3);

    EXPECT_EQ(InventarioController::ColeiraAtual()->GetItem(), Item::COLEIRA_AZUL);
    EXPECT_FALSE(InventarioController::Get(Item::COLEIRA_BRANCA)->EmUso());
    EXPECT_FALSE(DataBase::GetColeiraZunko("COLEIRA_BRANCA"));
    EXPECT_TRUE(DataBase::GetColeiraZunko("COLEIRA_AZUL"));
    EXPECT_EQ(InventarioController::GetColeiraAtual(), zunko::Util::HexToColor("#3797c1"));
    // Past the tutorial the saved stocks count; one never saved is 0.
    EXPECT_EQ(Itens(InventarioController::GetComidaSacola()), std::vector<Item>{Item::RACAO});
    EXPECT_TRUE(InventarioController::GetPetShopSacola().empty());
    // A new game has this item in the food bag; here no stock was saved for it, and the initial
    // column must not fill the gap.
    EXPECT_EQ(InventarioController::Get(Item::BISCOITO)->Estoque(), 0);
}

TEST_F(InventarioTest, BagsHoldEachOwnedRecordOnceAndLoseItWithItsLastUnit)
{
    // A reference to the controller's own list, so the later checks see additions and removals
    // without fetching it again.
    auto& comida = InventarioController::GetComidaSacola();
    CadastroItemLoja* racao = InventarioController::Get(Item::RACAO);
    CadastroItemLoja* biscoito = InventarioController::Get(Item::BISCOITO);

    racao->Estoque(3);
    // Selecting a purchase puts the record in its bag but does not change the stock: after two
    // calls and one use, 3 has become 2.
    InventarioController::ItemCompradoSelecionado(racao);
    InventarioController::ItemCompradoSelecionado(racao); // a second purchase
    EXPECT_EQ(Itens(comida), (std::vector<Item>{Item::BISCOITO, Item::RACAO}));

    InventarioController::UtilizaItem(racao);
    EXPECT_EQ(racao->Estoque(), 2);
    EXPECT_EQ(Itens(comida), (std::vector<Item>{Item::BISCOITO, Item::RACAO}));

    InventarioController::UtilizaItem(biscoito);
    EXPECT_EQ(biscoito->Estoque(), 0);
    EXPECT_EQ(DataBase::GetEstoqueItem("BISCOITO"), 0);
    EXPECT_EQ(Itens(comida), std::vector<Item>{Item::RACAO});

    // A record outside any bag: nothing to remove, and the other bag is untouched.
    CadastroItemLoja* agua = InventarioController::Get(Item::AGUA);
    agua->Estoque(1);
    InventarioController::UtilizaItem(agua);
    EXPECT_EQ(Itens(comida), std::vector<Item>{Item::RACAO});
    EXPECT_EQ(InventarioController::GetPetShopSacola().size(), 2u);

    // Another doghouse in use: the name turns white and the white doghouse is saved as not in use.
    CadastroItemLoja* rosa = InventarioController::Get(Item::CASA_ROSA);
    rosa->Estoque(1);
    rosa->EmUso(true);
    InventarioController::ItemCompradoSelecionado(rosa);
    EXPECT_EQ(InventarioController::GetColorZunkoCasinha(), engine::Color::White());
    EXPECT_EQ(InventarioController::GetCasinhaAtual(), zunko::Util::HexToColor("#ffc6fa"));
    EXPECT_FALSE(DataBase::GetCasinhaZunko("CASA_BRANCA"));
}

TEST_F(InventarioTest, ResourcesFindPicturesByNameAndKeepTheStatusColourOrder)
{
    auto& resources = game->Spawn<zunko::TelaAmbientesResources>();
    // "saude_p" must find item_saude_p.svg despite the prefix, and not saude_g.svg. Three of the
    // five pictures are for health or energy, which leaves water and kibble for the random pick
    // below.
    resources.spriteItens = {"art/itens/agua.svg", "art/itens/item_saude_p.svg", "art/itens/saude_g.svg",
                             "art/itens/energia_p.svg", "art/itens/racao.svg"};
    // Three different colours, so that a status mapped to the wrong position shows up: INATIVO
    // takes the third and SEM_DINHEIRO the second.
    resources.corStatusItem = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    resources.coresCategorias = {{1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};

    EXPECT_EQ(resources.GetSprite("saude_p"), "art/itens/item_saude_p.svg");
    try
    {
        resources.GetSprite("cenoura");
        // Reached only if the lookup returns instead of throwing.
        ADD_FAILURE() << "no error";
    }
    catch (const engine::Error& e)
    {
        EXPECT_STREQ(e.what(), "Não foi encontrado o spritecenoura");
    }
    // The pick is random, so it is repeated: a pick that ignored the flag would almost surely
    // return a health or energy picture within 200 draws.
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(zunko::TelaAmbientesResources::IsSaudeEnergia(resources.GetSpriteRandom(true)));
    EXPECT_EQ(resources.GetCorStatusItem(zunko::Status_Compra::INATIVO), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(resources.GetCorStatusItem(zunko::Status_Compra::SEM_DINHEIRO), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(resources.GetCorCategorias(Ambiente::PETSHOP), (engine::Color{1, 0, 1, 1}));
    EXPECT_EQ(zunko::TelaAmbientesResources::GetTextoCategorias(Ambiente::PETSHOP), "Saúde e energia");
}

TEST_F(InventarioTest, CoinCountLastsByTheAmountAndSpendingNeverCounts)
{
    DataBase::SetMoedasAppFirstRun(10);
    auto& texto = game->Spawn<engine::Text>();
    // Created with its text set, as the scene does, so its first display shows the wallet.
    auto& objeto = game->TestScene().CreateObject("Placar");
    zunko::PlacarMoedas placarModelo;
    placarModelo.painelMoedas = &texto;
    auto& placar = objeto.AddComponent<zunko::PlacarMoedas>(placarModelo);
    EXPECT_EQ(texto.text, "10");

    struct Caso
    {
        int quantidade;
        float duracao;
    };
    // The count takes 0.0075 s a coin, up to 2 s. 266 coins give 1.995 s, just under the cap; 267
    // would give 2.0025 s and are held at 2 s, as are 1000.
    for (auto [q, d] :
         {Caso{1, 0.0075f}, Caso{100, 0.75f}, Caso{266, 1.995f}, Caso{267, 2.0f}, Caso{1000, 2.0f}})
        EXPECT_FLOAT_EQ(zunko::PlacarMoedas::DuracaoContagem(q), d) << q;

    // Wallet: 10 → 110 counts for 0.75 s, starting from the old balance.
    placar.AddMoedas(100, true);
    // The wallet receives the whole amount at once; only the displayed number lags behind.
    EXPECT_EQ(DataBase::GetMoedas(), 110);
    EXPECT_EQ(texto.text, "10");
    // 0.6 s is short of the 0.75 s the count lasts, and the further 0.3 s takes it past the end.
    game->AdvanceSeconds(0.6);
    EXPECT_NE(texto.text, "110");
    game->AdvanceSeconds(0.3);
    EXPECT_EQ(texto.text, "110");

    // Minigame counter: the wallet is left alone; one coin counts within a frame.
    placar.AddMoedas(1, false);
    EXPECT_EQ(texto.text, "0");
    game->Step(2);
    EXPECT_EQ(texto.text, "1");
    EXPECT_EQ(DataBase::GetMoedas(), 110);

    // The display held the minigame's 1, but spending goes by the wallet: 110 - 30 = 80, shown
    // without a count.
    placar.UsaMoedas(30);
    EXPECT_EQ(texto.text, "80");
    EXPECT_EQ(DataBase::GetMoedas(), 80);
    placar.UsaMoedas(500); // cannot pay: unchanged, shown at once
    EXPECT_EQ(texto.text, "80");
    // Extra frames would reveal a count that started late after the refused payment.
    game->Step(3);
    EXPECT_EQ(texto.text, "80");

    placar.ResetValorLocal();
    EXPECT_EQ(texto.text, "0");
}
