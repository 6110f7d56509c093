/*
 * Plays purchases in the shop on the real game loop and checks that coins, stock, the item in use
 * and the environment agree between memory and the save. A typical test seeds a save and opens the
 * shop over the pet's screen, presses tile buttons, then leaves through the persistent scene's
 * back button, which is when the environment may change. Tests about failed saves call the shop
 * manager directly instead, because they must look at the state before the frame ends and the
 * purchase is committed. The last test builds its own game, as its save folder has to be unusable
 * from the start.
 */
#include "FluxoFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/Hub.h"
#include "game/data/PlacarMoedas.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/guidance/PainelMensagem.h"
#include "game/scenes/CenaHud.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/BotaoManager.h"
#include "game/screens/ClickVoltar.h"
#include "game/shop/BotaoLoja.h"
#include "game/shop/IconeCategoria.h"
#include "game/shop/ItemLojaConsumivel.h"
#include "game/shop/ItemLojaPermanente.h"
#include "game/shop/LojaManager.h"
#include "game/ui/ClickBounce.h"

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>

using zunko::Ambiente;
using zunko::BotaoLoja;
using zunko::DataBase;
namespace Hub = zunko::Hub;
using zunko::InventarioController;
using zunko::Item;
using zunko::TelaManager;

namespace
{

class LojaTest : public zunko_test::FluxoTest
{
protected:
    // The save is written before the screens open on it. Stocks a test sets beforehand survive,
    // because JogoSalvo only fills its own short list of items, and only those at zero. A failed
    // assertion here ends this helper, not the test that called it.
    void AbrirLoja(Ambiente ambiente, int moedas)
    {
        JogoSalvo(ambiente, moedas);
        AbrirZunko();
        TelaManager::LoadPopupScene(zunko::nomeCenaLoja);
        game->AdvanceSeconds(0.5);
        ASSERT_TRUE(Hub::Loja());
    }

    // Goes from the item's register entry to its tile and from there to the tile's button. Call it
    // with the shop open, since the tile is dereferenced directly.
    static BotaoLoja& Botao(Item item)
    {
        auto* tile = InventarioController::Get(item)->ItemMono()->GetComponent<zunko::AbstractItemLojaMono>();
        return *tile->botao;
    }
    static std::string Texto(Item item) { return Botao(item).textoBotao->text; }
    static engine::Color Cor(Item item) { return Botao(item).fundoBotao->color; }

    /// Presses a shop button and lets its bounce finish.
    void Pressionar(Item item)
    {
        // Calling the handler directly skips hit testing, so a tile scrolled out of view can be
        // pressed too. The purchase has taken effect only once the wait is over.
        Botao(item).OnPointerDown({});
        game->AdvanceSeconds(0.5);
    }

    /// The back button of the persistent scene.
    static zunko::ClickVoltar& Voltar()
    {
        return *Hub::BotaoManager()->botaoVoltar->GetComponent<zunko::ClickVoltar>();
    }

    void FecharLoja()
    {
        // The wait covers the press's bounce, the leave animation and the change of environment
        // that follows the closing.
        Voltar().OnPointerDown({});
        game->AdvanceSeconds(2);
    }

    // Titles in the order shown. Headers and item tiles are siblings in the container, and the
    // IconeCategoria component tells the headers apart.
    static std::vector<std::string> Secoes()
    {
        std::vector<std::string> titulos;
        for (const auto& filho : Hub::Loja()->containerLoja->Children())
            if (auto* icone = filho->GetComponent<zunko::IconeCategoria>())
                titulos.push_back(icone->text->text);
        return titulos;
    }

    static Ambiente AmbienteAtual() { return Hub::AmbienteManager()->GetCurrentAmbiente(); }
};

TEST_F(LojaTest, SectionsFollowTheCurrentEnvironment)
{
    AbrirLoja(Ambiente::COZINHA, 200);
    EXPECT_EQ(Secoes(), (std::vector<std::string>{"Comidas e bebidas", "Saúde e energia", "Diversos"}));
    // Three section headers plus 25 item tiles, all direct children: 28.
    EXPECT_EQ(Hub::Loja()->containerLoja->ChildCount(), 3u + 25u);
    FecharLoja();
    EXPECT_FALSE(Carregada(zunko::nomeCenaLoja));

    // The saved environment and the one on screen are changed together, so the reopened shop
    // cannot see two different answers.
    DataBase::SetAmbiente(Ambiente::QUINTAL);
    Hub::AmbienteManager()->SetCurrentAmbiente(Ambiente::QUINTAL);
    game->AdvanceSeconds(1);
    TelaManager::LoadPopupScene(zunko::nomeCenaLoja);
    game->AdvanceSeconds(0.5);
    EXPECT_EQ(Secoes(), (std::vector<std::string>{"Diversos", "Saúde e energia", "Comidas e bebidas"}));
}

TEST_F(LojaTest, FiveCoinsBuyTheWaterAndEveryButtonFollowsTheNewBalance)
{
    AbrirLoja(Ambiente::COZINHA, 5);
    auto resources = Hub::Resources();
    const engine::Color corCozinha = resources->GetCorCategorias(Ambiente::COZINHA);
    const engine::Color corInativo = resources->GetCorStatusItem(zunko::Status_Compra::INATIVO);
    // The label reads the same whether or not the item can be paid; colour and icon carry that
    // difference. With 5 coins the water is within reach and the biscuit is not.
    EXPECT_EQ(Texto(Item::AGUA), "Comprar");
    EXPECT_EQ(Cor(Item::AGUA), corCozinha);
    EXPECT_EQ(Botao(Item::AGUA).icone, BotaoLoja::IconeBotao::ATIVO);
    EXPECT_EQ(Texto(Item::BISCOITO), "Comprar");
    EXPECT_EQ(Cor(Item::BISCOITO), corInativo);

    Pressionar(Item::BISCOITO); // cannot be paid: nothing happens
    // This one biscuit is the initial stock from JogoSalvo, so 1 means nothing was added.
    EXPECT_EQ(InventarioController::Get(Item::BISCOITO)->Estoque(), 1);
    EXPECT_EQ(DataBase::GetEstoqueItem("BISCOITO"), 1);
    EXPECT_EQ(DataBase::GetMoedas(), 5);

    ASSERT_TRUE(Hub::Loja()->festa);
    EXPECT_EQ(Hub::Loja()->festa->Voando(), 0) << "no party for a purchase that could not be paid";
    Pressionar(Item::AGUA);
    EXPECT_GT(Hub::Loja()->festa->Voando(), 0) << "a purchase throws its confetti";
    // The water costs 3, so 5 coins become 2.
    EXPECT_EQ(DataBase::GetMoedas(), 2);
    EXPECT_EQ(InventarioController::Get(Item::AGUA)->Estoque(), 1);
    EXPECT_EQ(DataBase::GetEstoqueItem("AGUA"), 1);
    auto* tileAgua =
        InventarioController::Get(Item::AGUA)->ItemMono()->GetComponent<zunko::ItemLojaConsumivel>();
    EXPECT_EQ(tileAgua->estoque->text, "1");
    // Refreshed everywhere: the water itself is now out of reach too.
    EXPECT_EQ(Botao(Item::AGUA).icone, BotaoLoja::IconeBotao::INATIVO);
    EXPECT_EQ(Cor(Item::AGUA), corInativo);
    EXPECT_EQ(Botao(Item::SAUDE_P).icone, BotaoLoja::IconeBotao::INATIVO);
    EXPECT_EQ(Botao(Item::CASA_AZUL).icone, BotaoLoja::IconeBotao::INATIVO);
}

TEST_F(LojaTest, BlueCollarIsBoughtPutInUseAndTheEnvironmentStays)
{
    AbrirLoja(Ambiente::COZINHA, 200);
    Pressionar(Item::COLEIRA_AZUL);
    auto* azul = InventarioController::Get(Item::COLEIRA_AZUL);
    auto* branca = InventarioController::Get(Item::COLEIRA_BRANCA);
    // The collar costs 50: 200 - 50 = 150. Buying it also puts it in use, which takes the white
    // one out of use, in memory and in the save.
    EXPECT_EQ(DataBase::GetMoedas(), 150);
    EXPECT_EQ(azul->Estoque(), 1);
    EXPECT_TRUE(azul->EmUso());
    EXPECT_FALSE(branca->EmUso());
    EXPECT_TRUE(DataBase::GetColeiraZunko("COLEIRA_AZUL"));
    EXPECT_FALSE(DataBase::GetColeiraZunko("COLEIRA_BRANCA"));

    auto* tileAzul = azul->ItemMono()->GetComponent<zunko::ItemLojaPermanente>();
    EXPECT_TRUE(tileAzul->iconeEmUso->ActiveSelf());
    EXPECT_FALSE(tileAzul->iconeComprar->ActiveSelf());
    auto* tileBranca = branca->ItemMono()->GetComponent<zunko::ItemLojaPermanente>();
    // Owned but not worn: the button now offers to use the collar, and the price and the coin
    // picture are hidden because nothing is left to pay.
    EXPECT_EQ(Texto(Item::COLEIRA_BRANCA), "Usar");
    EXPECT_FALSE(tileBranca->iconeEmUso->ActiveSelf());
    EXPECT_FALSE(tileBranca->preco->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tileBranca->txtPreco->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tileBranca->iconeComprar->Find("moeda")->ActiveSelf());

    // Pressing the collar in use does nothing.
    Pressionar(Item::COLEIRA_AZUL);
    EXPECT_EQ(DataBase::GetMoedas(), 150);
    EXPECT_TRUE(azul->EmUso());

    FecharLoja();
    EXPECT_EQ(AmbienteAtual(), Ambiente::COZINHA);
}

TEST_F(LojaTest, PinkDoghouseFromTheKitchenSwitchesToTheBackyardOnClosing)
{
    AbrirLoja(Ambiente::COZINHA, 200);
    Pressionar(Item::CASA_ROSA);
    // The doghouse costs 80: 200 - 80 = 120.
    EXPECT_EQ(DataBase::GetMoedas(), 120);
    EXPECT_TRUE(InventarioController::Get(Item::CASA_ROSA)->EmUso());
    EXPECT_TRUE(DataBase::GetCasinhaZunko("CASA_ROSA"));
    EXPECT_FALSE(DataBase::GetCasinhaZunko("CASA_BRANCA"));
    // The purchase only notes where to go; the kitchen stays until the shop closes.
    EXPECT_EQ(AmbienteAtual(), Ambiente::COZINHA);
    FecharLoja();
    EXPECT_EQ(AmbienteAtual(), Ambiente::QUINTAL);
    EXPECT_FALSE(Hub::BotaoManager()->botaoVoltar->ActiveSelf());
    EXPECT_FALSE(Hub::BotaoManager()->botaoHome->ActiveSelf());
}

TEST_F(LojaTest, UsarOnAnOwnedDoghouseCostsNothing)
{
    // Written before the game screens open, so the shop finds the doghouse already owned.
    DataBase::SetEstoqueItem("CASA_AZUL", 1);
    AbrirLoja(Ambiente::QUINTAL, 200);
    EXPECT_EQ(Texto(Item::CASA_AZUL), "Usar");
    Pressionar(Item::CASA_AZUL);
    EXPECT_EQ(DataBase::GetMoedas(), 200);
    EXPECT_EQ(Hub::Loja()->festa->Voando(), 0) << "putting an owned one in use is no purchase";
    EXPECT_TRUE(InventarioController::Get(Item::CASA_AZUL)->EmUso());
    EXPECT_TRUE(DataBase::GetCasinhaZunko("CASA_AZUL"));
    EXPECT_FALSE(InventarioController::Get(Item::CASA_BRANCA)->EmUso());
    EXPECT_EQ(Texto(Item::CASA_BRANCA), "Usar");
}

// Closing shows the environment of the last consumable or doghouse bought; a collar leaves it as it was.
TEST_F(LojaTest, ClosingGoesToTheEnvironmentOfTheLastConsumableOrDoghouseBought)
{
    // The purchases are pressed in order and the last one that counts decides. In the second case
    // the doghouse would lead to the backyard, but the elixir bought after it leads to the pet
    // shop. In the third the water points to the kitchen and the later collar does not override
    // it.
    struct Caso
    {
        Ambiente origem;
        std::vector<Item> compras;
        Ambiente esperado;
    };
    for (const Caso& caso : {Caso{Ambiente::QUINTAL, {Item::RACAO}, Ambiente::COZINHA},
                             Caso{Ambiente::COZINHA, {Item::CASA_ROSA, Item::SAUDE_P}, Ambiente::PETSHOP},
                             Caso{Ambiente::PETSHOP, {Item::AGUA, Item::COLEIRA_ROSA}, Ambiente::COZINHA}})
    {
        SCOPED_TRACE(static_cast<int>(caso.esperado));
        // Each case needs its own game and save, otherwise stock and coins from the previous case
        // would carry over. The old game is destroyed before the new one is built.
        TearDown();
        SetUp();
        AbrirLoja(caso.origem, 500);
        for (Item item : caso.compras)
            Pressionar(item);
        FecharLoja();
        EXPECT_EQ(AmbienteAtual(), caso.esperado);
        EXPECT_EQ(DataBase::GetAmbiente(), caso.esperado);
    }
}

TEST_F(LojaTest, WithoutTheCoinCounterAPurchaseIsStillPaid)
{
    AbrirLoja(Ambiente::COZINHA, 200);
    // The coin counter lives in this scene. Unloading is asynchronous, so frames must pass before
    // the Hub stops returning it.
    engine::SceneManager::UnloadSceneAsync(zunko::nomeCenaHud);
    game->Step(2);
    ASSERT_FALSE(Hub::Placar());
    Pressionar(Item::AGUA);
    // 200 - 3 = 197: the payment reaches the saved balance with no counter to pass through.
    EXPECT_EQ(DataBase::GetMoedas(), 197);
    EXPECT_EQ(InventarioController::Get(Item::AGUA)->Estoque(), 1);
}

TEST_F(LojaTest, QuittingWithTheShopOpenLeavesTheEnvironmentAlone)
{
    AbrirLoja(Ambiente::COZINHA, 200);
    Pressionar(Item::CASA_ROSA);
    // Quitting does not go through the back button, so the switch to the backyard that the
    // doghouse would cause on closing must not be saved.
    game->Quit();
    EXPECT_EQ(DataBase::GetAmbiente(), Ambiente::COZINHA);
}

// The back button in the shop plays the leave animation and keeps every ClickBounce button blocked until
// it ends; then the shop closes and the next back press goes back at once.
TEST_F(LojaTest, BackButtonWaitsForTheLeaveAnimationWithButtonsBlocked)
{
    AbrirLoja(Ambiente::COZINHA, 200);
    zunko::ClickVoltar& voltar = Voltar();
    // One back button serves several screens and its mode selects the behaviour. The shop sets
    // LOJA, and closing must put DEFAULT back.
    EXPECT_EQ(voltar.voltar, zunko::ClickVoltar::Voltar::LOJA);
    EXPECT_TRUE(voltar.GetGameObject().ActiveSelf());
    auto* animator = Hub::Loja()->lojaAnimada->GetComponent<engine::Animator>();
    // Read from the clip, so the waits below follow the animation if its length changes.
    const float espera = animator->GetClipLength("saindo");
    ASSERT_GT(espera, 0.2f);

    voltar.OnPointerDown({});
    game->AdvanceSeconds(0.3); // the press's own bounce
    EXPECT_TRUE(animator->IsInState("saindo"));
    EXPECT_TRUE(zunko::ClickBounce::isBloqueado);
    // This press falls inside the leave animation. Had it gone through, the coins would be 197 and
    // the water's stock 1.
    Botao(Item::AGUA).OnPointerDown({});
    game->AdvanceSeconds(0.5);
    EXPECT_EQ(DataBase::GetMoedas(), 200);
    EXPECT_EQ(InventarioController::Get(Item::AGUA)->Estoque(), 0);

    // The clip has already been running for a while, so one more full length is certain to pass
    // its end.
    game->AdvanceSeconds(espera);
    EXPECT_FALSE(Carregada(zunko::nomeCenaLoja));
    // The flag belongs to the class and is shared by its buttons; left set, it would keep them
    // dead on the next screen.
    EXPECT_FALSE(zunko::ClickBounce::isBloqueado);
    EXPECT_TRUE(Carregada(zunko::nomeCenaZunko));
    EXPECT_EQ(voltar.voltar, zunko::ClickVoltar::Voltar::DEFAULT);

    // Outside the shop (shown as a minigame would) the back button does not wait: one frame after its
    // bounce, the start screen.
    Hub::BotaoManager()->SetAsVoltar();
    game->Step();
    voltar.OnPointerDown({});
    game->AdvanceSeconds(0.3);
    game->Step(3);
    EXPECT_TRUE(Carregada(zunko::nomeCenaInicio));
}

} // namespace

// A tap that lands on the list itself (here the "in use" badge, which is no button) must not shift it.
TEST_F(LojaTest, TappingTheBadgeOfTheCollarInUseLeavesTheListInPlace)
{
    AbrirLoja(Ambiente::QUINTAL, 200);
    // Buying the collar puts it in use, which makes its badge visible and gives the tap a target.
    Pressionar(Item::COLEIRA_AZUL);
    const engine::Transform& conteudo = Hub::Loja()->containerLoja->GetTransform();
    const float antes = conteudo.LocalPosition().x;

    auto* tile =
        InventarioController::Get(Item::COLEIRA_AZUL)->ItemMono()->GetComponent<zunko::ItemLojaPermanente>();
    // The pointer works in screen coordinates, so the centre is taken from the badge's screen
    // rectangle, not from its local position.
    const engine::Rect selo = tile->iconeEmUso->GetComponent<engine::RectTransform>()->ScreenRect();
    const float x = selo.x + selo.width / 2;
    const float y = selo.y + selo.height / 2;
    game->PointerDown(x, y);
    // Holding for a few frames lets the list react to the press before the release.
    game->Step(3);
    game->PointerUp(x, y);
    // A shift that only starts after the release would show within this time.
    game->AdvanceSeconds(2);
    EXPECT_NEAR(conteudo.LocalPosition().x, antes, 0.5f);
    EXPECT_TRUE(tile->iconeEmUso->ActiveSelf());
}

namespace
{
/// coins + Σ price × units bought since `antes`, over the whole catalogue: what a purchase must keep.
int Patrimonio(const std::map<Item, int>& antes)
{
    // With no purchase since the snapshot every difference is zero and the total is just the
    // coins. Buying one unit at price p takes p from the coins and adds p × 1 below, so the total
    // stays put; a lost coin or an unpaid item changes it.
    int total = DataBase::GetMoedas();
    for (const auto& [item, estoque] : antes)
    {
        auto* registro = InventarioController::Get(item);
        // Calling this function also checks, item by item, that the register in memory matches the
        // save.
        EXPECT_EQ(registro->Estoque(), DataBase::GetEstoqueItem(registro->EnumNome()))
            << "memory and store disagree on " << registro->EnumNome();
        total += registro->Valor() * (DataBase::GetEstoqueItem(registro->EnumNome()) - estoque);
    }
    return total;
}

// Flattens the catalogue's lists into one map, read from memory. It is a copy, so later purchases
// leave the snapshot untouched.
std::map<Item, int> Estoques()
{
    std::map<Item, int> estoques;
    for (const auto& lista : InventarioController::CadastroGeral())
        for (auto* registro : lista)
            estoques[registro->GetItem()] = registro->Estoque();
    return estoques;
}

// No panel and an inactive panel both give an empty text, so callers can search the result without
// a null check.
std::string TextoDoPainel()
{
    auto painel = Hub::PainelMensagem();
    return painel && painel->IsActive() ? painel->textSuperior->text : std::string();
}
} // namespace

TEST_F(LojaTest, APurchaseWhoseSaveFailsIsUndoneInMemoryTooAndThePlayerIsTold)
{
    AbrirLoja(Ambiente::PETSHOP, 176);
    const auto antes = Estoques();
    const int patrimonio = Patrimonio(antes);

    // The disk fills up: the purchase is made, then the end-of-frame commit fails.
    signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past the size limit returns an error; by default it would
    // end the process.
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    // Only the soft limit drops to zero. The hard limit is kept because an ordinary process could
    // not raise it again, and the old limit has to come back below.
    const rlimit cheio{0, limite.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cheio);
    // Called directly because Pressionar would run frames and so the commit, hiding the moment
    // when the coins are already taken but not yet saved.
    Hub::Loja()->CliqueBotaoLoja(*InventarioController::Get(Item::SAUDE_G));
    EXPECT_EQ(DataBase::GetMoedas(), 176 - InventarioController::Get(Item::SAUDE_G)->Valor())
        << "paid within the frame";
    // The end of this frame tries to commit and fails, which must roll back coins and stock in
    // memory as well.
    game->Step();
    // Restored before any check, so that later saves and the test's own output can be written.
    setrlimit(RLIMIT_FSIZE, &limite);
    EXPECT_EQ(DataBase::GetMoedas(), 176);
    EXPECT_EQ(InventarioController::Get(Item::SAUDE_G)->Estoque(), antes.at(Item::SAUDE_G));
    EXPECT_EQ(Patrimonio(antes), patrimonio);
    game->AdvanceSeconds(0.5);
    EXPECT_NE(TextoDoPainel().find("Não foi possível salvar"), std::string::npos) << TextoDoPainel();

    // Another program holds the save's lock: the purchase is refused whole.
    sqlite3* outro = nullptr;
    // A second connection to the same file plays the other program. BEGIN IMMEDIATE takes the
    // write lock at once instead of at its first write.
    ASSERT_EQ(sqlite3_open(game->Store().Path().c_str(), &outro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Unlike the full disk, which shows only at the commit, the lock is met inside the call. It
    // throws there, and neither coins nor stock may have moved.
    EXPECT_THROW(Hub::Loja()->CliqueBotaoLoja(*InventarioController::Get(Item::SAUDE_P)), engine::Error);
    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outro);
    EXPECT_EQ(Patrimonio(antes), patrimonio);
    EXPECT_EQ(InventarioController::Get(Item::SAUDE_P)->Estoque(), antes.at(Item::SAUDE_P));

    // Space is back: the next purchase is saved, stock and coins together.
    Hub::Loja()->CliqueBotaoLoja(*InventarioController::Get(Item::SAUDE_P));
    game->Step();
    EXPECT_EQ(InventarioController::Get(Item::SAUDE_P)->Estoque(), antes.at(Item::SAUDE_P) + 1);
    EXPECT_EQ(Patrimonio(antes), patrimonio);
    // Read through a second store opened on the same file, so the check sees what was committed
    // rather than the running game's values.
    auto copia = engine::PreferenceStore::OpenExisting(game->Store().Path());
    EXPECT_EQ(copia->GetInt(DataBase::key_moedas), DataBase::GetMoedas());
}

TEST_F(LojaTest, APurchaseTheWalletCannotPayGivesNothing)
{
    AbrirLoja(Ambiente::PETSHOP, 3);
    const auto antes = Estoques();
    // Skipping the button proves that the refusal comes from the manager itself and does not
    // depend on the button being inactive.
    Hub::Loja()->CliqueBotaoLoja(*InventarioController::Get(Item::SAUDE_G));
    game->Step();
    EXPECT_EQ(DataBase::GetMoedas(), 3);
    EXPECT_EQ(InventarioController::Get(Item::SAUDE_G)->Estoque(), antes.at(Item::SAUDE_G));
}

// Stands outside the shop fixture because the data folder must be chosen before the game is built.
TEST(AvisoJogoSalvo, AGameThatCannotBeSavedSaysSoInTheWindow)
{
    // A writable array, since mkdtemp replaces the X characters in place.
    char modelo[] = "/tmp/zunko-aviso-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    const std::string arquivo = std::string(modelo) + "/pasta";
    // A regular file occupies the path, so no folder can be created there, whatever rights the
    // user has.
    std::ofstream(arquivo) << "a file where the save's folder should be";
    {
        // The inner block destroys the game before the temporary folder is removed.
        engine::testing::HeadlessGame::Options opcoes;
        opcoes.dataDir = arquivo;
        engine::testing::HeadlessGame game(opcoes);
        zunko::RegistrarCenas(game.GetEngine().Catalogue());
        game.GetEngine().LoadNow(zunko::nomeCenaInicio, engine::LoadSceneMode::SINGLE);
        game.AdvanceSeconds(1);
        // The game must still start and run; it only reports that it is not saving.
        EXPECT_FALSE(game.Store().IsSaving());
        const std::string texto = TextoDoPainel();
        EXPECT_NE(texto.find("não vai ser salvo"), std::string::npos) << texto;
        EXPECT_NE(texto.find("Para um adulto"), std::string::npos) << texto;
    }
    std::filesystem::remove_all(modelo);
}
