// Pictures of the puppy in each of its looks, for a person to check at a glance. Written only when
// ZUNKO_PET_SCREENSHOTS names a folder: ZUNKO_PET_SCREENSHOTS=/tmp/fotos game_tests
// --gtest_filter='Retratos*'
#include "TelaZunkoFixture.h"

#include "engine/render/Graphics.h"
#include "game/scenes/Cenas.h"

#include "game/core/Zunko.h"
#include "game/guidance/PainelMensagem.h"
#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace zunko;
using zunko_pet_test::Salvo;
using zunko_pet_test::TelaZunkoTest;

// Adds a 1280 by 720 headless renderer to the pet screen. Foto opens, poses, draws and unloads the
// screen once per picture, so one test can take many from different saves.
class RetratosTest : public TelaZunkoTest
{
protected:
    void SetUp() override
    {
        // An empty value counts as unset. The skip returns before the base SetUp, so the game and
        // the graphics stay null; the test body does not run, and TearDown only resets empty
        // pointers.
        const char* destino = std::getenv("ZUNKO_PET_SCREENSHOTS");
        if (!destino || !*destino)
            GTEST_SKIP() << "set ZUNKO_PET_SCREENSHOTS to a folder to write the pictures";
        pasta = destino;
        std::filesystem::create_directories(pasta);
        // This creates the game with its temporary save, so it has to come before the DataBase
        // calls below.
        TelaZunkoTest::SetUp();
        // The white doghouse (brown name) and a red collar, as a player would have them.
        for (const char* item : {"CASA_BRANCA", "COLEIRA_VERM"})
            DataBase::SetEstoqueItem(item, 1);
        DataBase::SetCasinhaZunko("CASA_BRANCA", true);
        DataBase::SetColeiraZunko("COLEIRA_VERM", true);
        graphics = engine::Graphics::CreateHeadless(1280, 720);
    }
    void TearDown() override
    {
        // The game is destroyed first, so nothing in it outlives the graphics it draws with.
        TelaZunkoTest::TearDown();
        graphics.reset();
    }

    // Loads the save, lets the screen run for half a second, then calls preparar to bring the pet
    // to the moment wanted. The picture is the frame drawn right after that, so preparar must stop
    // while the pose is still showing.
    void Foto(const std::string& nome, const Salvo& salvo, const std::function<void(Zunko&)>& preparar)
    {
        Zunko& zunko = Abrir(salvo);
        game->AdvanceSeconds(0.5);
        preparar(zunko);
        game->GetEngine().Draw();
        EXPECT_TRUE(graphics->SaveScreenshot((std::filesystem::path(pasta) / (nome + ".png")).string()))
            << nome;
        game->PointerUp(0, 0); // a stroke held for the picture
        // The unload is only queued; the Step carries it out, so the next picture loads a new
        // screen and does not find this one by name.
        game->GetEngine().QueueUnload(nomeCenaZunko);
        game->Step();
    }

    std::string pasta;
    std::unique_ptr<engine::Graphics> graphics;
};

TEST_F(RetratosTest, EachLookOfThePuppy)
{
    Foto("feliz", {.felicidade = 90, .coco = 2},
         [&](Zunko& z)
         {
             z.LinguaFeliz();
             game->AdvanceSeconds(0.3);
         });
    // A low need is enough for these looks; the half second in Foto is all they wait for.
    Foto("triste", {.felicidade = 12}, [&](Zunko&) {});
    Foto("doente", {.saude = 12}, [&](Zunko&) {});
    Foto("sonolento", {.energia = 10}, [&](Zunko&) {});
    Foto("comendo", {.felicidade = 80},
         [&](Zunko& z)
         {
             z.Comer();
             // Eating lasts one second, so 0.4 s falls inside it.
             game->AdvanceSeconds(0.4);
         });
    Foto("carinho", {.felicidade = 80},
         [&](Zunko&)
         {
             Pressionar(naBarriga);
             // The move is about 0.71 long, enough to count as a stroke. The pointer stays down
             // for the picture and Foto releases it afterwards.
             Mover({naBarriga.x + 0.7f, naBarriga.y + 0.1f});
             game->AdvanceSeconds(0.55);
         });
    Foto("sujo", {.felicidade = 80},
         [&](Zunko&)
         {
             Status().SetSujo();
             game->Step();
         });
    Foto("ensaboado", {.felicidade = 80, .ambiente = Ambiente::PETSHOP},
         [&](Zunko& z)
         {
             z.Ensaboar();
             game->AdvanceSeconds(0.8);
         });
    // Health at 15 would raise a balloon if the pet were awake; asleep, it stays hidden.
    Foto("dormindo", {.saude = 15, .felicidade = 50, .dormindo = true},
         [&](Zunko&) { game->AdvanceSeconds(0.8); });
    Foto("balao_e_dica", {.alimentacao = 12},
         [&](Zunko&)
         {
             // Makes a tip due within the three ticks below, while food at 12 raises the balloon,
             // so both are in the picture.
             Status().educacionalTempo = 1;
             Ticks(3);
             game->AdvanceSeconds(0.6);
             EXPECT_TRUE(Hub::PainelMensagem()->IsActive());
         });
}

// The pet's screen with the rest of the game around it: persistent scene, backgrounds, coin counter.
TEST_F(RetratosTest, TheWholeScreen)
{
    // The base SetUp registers only the pet screen and an empty tutorial. The game's own scenes
    // must be in the catalogue before the load.
    zunko::RegistrarCenas(game->GetEngine().Catalogue());
    Gravar({.energia = 45, .alimentacao = 35, .saude = 60, .felicidade = 70, .coco = 1});
    game->LoadScene(nomeCenaZunko);
    game->AdvanceSeconds(1.5);
    Pressionar(naBarriga); // being petted
    Mover({naBarriga.x + 0.7f, naBarriga.y + 0.1f});
    game->AdvanceSeconds(0.55);
    game->GetEngine().Draw();
    EXPECT_TRUE(graphics->SaveScreenshot((std::filesystem::path(pasta) / "tela_completa.png").string()));
}

TEST_F(RetratosTest, ThePetShopBath)
{
    zunko::RegistrarCenas(game->GetEngine().Catalogue());
    Gravar({.felicidade = 70, .ambiente = Ambiente::PETSHOP});
    game->LoadScene(nomeCenaZunko);
    game->AdvanceSeconds(1.0);
    Status().SetSujo();
    Hub::Zunko()->Ensaboar();
    game->AdvanceSeconds(0.5);
    // The position is read from the scene, so the press still lands on the shower if the layout
    // changes.
    const engine::Vector2 chuveiro = Objeto("ItensPetShop/Chuveiro").GetTransform().Position();
    Pressionar(chuveiro);
    game->AdvanceSeconds(1.3); // the rinse has begun: the foam runs down
    game->GetEngine().Draw();
    EXPECT_TRUE(graphics->SaveScreenshot((std::filesystem::path(pasta) / "banho.png").string()));
    // Released only after the picture, because the rinse is shown with the shower held.
    Soltar(chuveiro);
}
