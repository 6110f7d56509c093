/*
 * Runs the gallery headless on a saved test player and checks the last page of its pager: two
 * character cards, the chest of gifts and seven banners that slide in one after another. The
 * fixture links a test asset folder, starts the game, saves the player and only then loads the
 * gallery, so the page begins from known points and records. Simulated time drives the rest: each
 * test moves to set moments after the page is shown and reads positions, texts and stored keys, or
 * saves a picture.
 */
#include "ConfigTeste.h"

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/brand/Notificacoes.h"
#include "game/scenes/CenaGaleria.h"
#include "game/scenes/Cenas.h"
#include "game/ui/Paginador.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
/// The game's asset folder seen through links, with the tests' brand art added as "art/brand".
class ArteDeTeste
{
public:
    ArteDeTeste()
    {
        // Read before SetFolder below, which makes Folder() name the linked copy instead.
        const fs::path real = engine::Assets::Folder();
        // The process id keeps test processes that run side by side out of each other's folders.
        pasta = fs::temp_directory_path() / ("zunko-marca-" + std::to_string(::getpid()));
        // Links left behind under the same process id would make the link calls below throw,
        // because the names already exist.
        fs::remove_all(pasta);
        fs::create_directories(pasta / "art");
        // "art" is made as a real directory and filled separately: had it been a link, adding
        // "brand" inside it would write into the game's own folder. Plain files are linked by the
        // same call, since POSIX does not tell file links from directory links.
        for (const auto& entrada : fs::directory_iterator(real))
            if (entrada.path().filename() != "art")
                fs::create_directory_symlink(entrada.path(), pasta / entrada.path().filename());
        for (const auto& entrada : fs::directory_iterator(real / "art"))
            if (entrada.is_directory())
                fs::create_directory_symlink(entrada.path(), pasta / "art" / entrada.path().filename());
        fs::create_directory_symlink(fs::path(ZUNKO_TEST_SOURCE_DIR) / "tests/game/brand/art",
                                     pasta / "art/brand");
        engine::Assets::SetFolder(pasta.string());
    }
    ~ArteDeTeste()
    {
        engine::Assets::SetFolder("");
        // With an error code the removal reports failure instead of throwing, and an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(pasta, ec); // the links only
    }
    // A copy would remove the same folder a second time, while the other object still needs it.
    ArteDeTeste(const ArteDeTeste&) = delete;
    ArteDeTeste& operator=(const ArteDeTeste&) = delete;

private:
    fs::path pasta;
};

class GaleriaMarcaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scale is set through a static call, not on this game, so a value left by an earlier
        // test would shift the banner timings.
        engine::Time::SetTimeScale(1);
        zunko::RegistrarCenas(game.GetEngine().Catalogue());
        // A configuration that outlives the scene loads, as the game's own would. Távo has 8 stars: his
        // first gift is earned and not yet opened, Nuvela (10) is still locked.
        engine::GameObject& objeto = game.TestScene().CreateObject("ConfigTeste");
        config = &objeto.AddComponent<zunko_test::ConfigTeste>();
        engine::SceneManager::DontDestroyOnLoad(objeto);
        zunko::Personagem& tavo = *config->Tavo();
        tavo.SetPontos(8);
        // The stored record is 4 and the temporary one 9; the card is expected to show 9.
        tavo.SetRecorde(4);
        tavo.SetRecordeTemp(9);
        tavo.Save();
        config->SetPersonagem(zunko::EnumPersonagem::Tavo);
        config->GanheiPresente();

        game.GetEngine().LoadNow(zunko::nomeCenaGaleria, engine::LoadSceneMode::SINGLE);
        game.Step(2);
        // Both pointers lead into the gallery scene just loaded, so a test that replaces this
        // scene must fetch them again.
        cena = engine::SceneManager::GetScene(zunko::nomeCenaGaleria);
        paginador = cena->Find("CanvasGaleria/Painel")->GetComponent<zunko::Paginador>();
    }

    /// Shows the brand page (the last) and lets its first frame run.
    engine::GameObject& PaginaMarca()
    {
        // With three pages this shows index 2. The cast comes before the subtraction, so the
        // arithmetic is signed.
        paginador->Mostra(static_cast<int>(paginador->paginas.size()) - 1);
        game.Step();
        return *paginador->paginas.back().Get();
    }

    // Looked up on every call because the banners' root goes away when the page is left; the
    // result is then null.
    engine::GameObject* Avisos() { return cena->Find("CanvasGaleria/AvisosMarca"); }
    engine::GameObject* Aviso(const char* nome) { return Avisos() ? Avisos()->Find(nome) : nullptr; }

    // The path must lead to an object that carries a Text, since both lookups are dereferenced at
    // once.
    static std::string Texto(engine::GameObject& raiz, const char* caminho)
    {
        return raiz.Find(caminho)->GetComponent<engine::Text>()->text;
    }

    // Declared before the game so that it is built first and destroyed last: the game finds the
    // linked folder when it starts, and the links outlive it.
    ArteDeTeste arte;
    engine::testing::HeadlessGame game;
    zunko_test::ConfigTeste* config = nullptr;
    engine::Scene* cena = nullptr;
    zunko::Paginador* paginador = nullptr;
};
} // namespace

TEST_F(GaleriaMarcaTest, TheBrandPageShowsBothCardsTheChestAndEachBannerInTurn)
{
    // Fatal on failure, because everything after it takes the last page to be the brand page.
    ASSERT_EQ(paginador->paginas.size(), 3u);
    EXPECT_EQ(paginador->titulos.back(), "Personagens: cartões, baú e avisos");
    engine::GameObject& pagina = PaginaMarca();

    engine::GameObject& tavo = *pagina.Find("Tavo");
    EXPECT_EQ(Texto(tavo, "Nome"), "Távo");
    EXPECT_EQ(Texto(tavo, "Botao/Text"), "Jogar");
    EXPECT_EQ(Texto(tavo, "Recorde/Valor"), "9");
    EXPECT_TRUE(tavo.Find("Novo")->ActiveSelf());
    EXPECT_EQ(tavo.Find("Avatar")->GetComponent<engine::Image>()->sprite, "art/brand/p_tavo.svg");
    engine::GameObject& nuvela = *pagina.Find("Nuvela");
    // Nuvela needs 10 stars and Távo has 8, so 10 - 8 = 2 are missing.
    EXPECT_EQ(Texto(nuvela, "PontosParaLiberar"),
              "Faltam <color=#3F4A51>2</color> <color=#F5C731>estrelas</color> para liberar a Nuvela");
    EXPECT_TRUE(nuvela.Find("Botao/IconeLock")->ActiveSelf());

    // The chest opens on Távo's gifts: the earned one at full alpha, sparkling at its first opening.
    engine::GameObject& presentes = *pagina.Find("Grade/Fundo/Presentes");
    ASSERT_EQ(presentes.ChildCount(), 3u);
    const float alphas[] = {1, 0.3f, 0.3f};
    for (std::size_t i = 0; i < 3; ++i)
    {
        auto* imagem = presentes.GetChild(i).GetComponent<engine::Image>();
        EXPECT_FLOAT_EQ(imagem->color.a, alphas[i]) << i;
        EXPECT_FALSE(imagem->sprite.empty()) << i;
    }
    EXPECT_TRUE(presentes.GetChild(0).Find("Particulas")->ActiveSelf());
    // The default of -1 tells a key that was never written from a stored 0. Showing the page is
    // enough to mark the earned gift as opened.
    EXPECT_EQ(game.Store().GetInt("Tavotavo_raquete_item_01ABERTO", -1), 1);

    // Each banner alone at its place, in turn: (seconds since the page showed, banner, offset on screen).
    struct Momento
    {
        double t;
        const char* banner;
        float x, y;
    };
    const char* todos[] = {"Liberado", "Presente", "Recorde", "Pontos", "Calhambu", "Aviso", "Generico"};
    double agora = 0;
    // Times count from the showing of the page, so each turn advances only by the difference: 2.0,
    // then 3.0, then 3.5 seconds. All seven banners are checked at every moment, which also
    // catches one that leaves late or enters early. The last entry expects every one of them back
    // at 0, 0.
    for (const Momento& m : {Momento{2.0, "Liberado", 0, -125}, Momento{5.0, "Presente", 0, -125},
                             Momento{8.5, "Recorde", 0, -125}, Momento{11.8, "Pontos", 0, -90},
                             Momento{15.5, "Calhambu", 0, 230}, Momento{20.0, "Aviso", 0, -125},
                             Momento{23.5, "Generico", -470, 0}, Momento{25.2, "", 0, 0}})
    {
        game.AdvanceSeconds(m.t - agora);
        agora = m.t;
        for (const char* nome : todos)
        {
            const bool este = std::string(nome) == m.banner;
            const engine::Vector2 p = Aviso(nome)->GetTransform().LocalPosition();
            EXPECT_NEAR(p.x, este ? m.x : 0, 0.01) << nome << " at " << m.t;
            EXPECT_NEAR(p.y, este ? m.y : 0, 0.01) << nome << " at " << m.t;
        }
    }
    engine::GameObject& raiz = *Avisos();
    EXPECT_EQ(Texto(raiz, "Liberado/texto"), "Você desbloqueou a Nuvela!");
    EXPECT_EQ(Texto(raiz, "Presente/texto"), "Távo acaba de ganhar um presente!");
    EXPECT_EQ(Texto(raiz, "Recorde/texto"), "Você bateu seu recorde!");
    EXPECT_EQ(Texto(raiz, "Pontos/Texto"), "13");
    EXPECT_EQ(Texto(raiz, "Calhambu/texto"), "Oi! Eu sou o Calhambu. Vamos brincar?");
    // Still the 8 saved in SetUp, although the points banner has just shown 13.
    EXPECT_EQ(game.Store().GetInt("TavoPONTOS", -1), 8); // the banners only show

    // Leaving the page drops the banners; coming back starts them afresh.
    paginador->Mostra(0);
    game.Step(2);
    EXPECT_EQ(Avisos(), nullptr);
    PaginaMarca();
    // The same moment as the first entry of the table, so the banner is in place only if the
    // sequence restarted from zero.
    game.AdvanceSeconds(2.0);
    EXPECT_NEAR(Aviso("Liberado")->GetTransform().LocalPosition().y, -125, 0.01);
}

// Pictures of the page for a person to look at, at the design size and a 4:3 window. Written only when
// ZUNKO_CAPTURAS names a folder.
TEST_F(GaleriaMarcaTest, Capturas)
{
    const char* pasta = std::getenv("ZUNKO_CAPTURAS");
    if (!pasta || !*pasta)
        GTEST_SKIP() << "ZUNKO_CAPTURAS not set";
    // Created after the skip check, so an ordinary run needs no graphics.
    auto graphics = engine::Graphics::CreateHeadless(1280, 720);
    struct Foto
    {
        double t;
        const char* nome;
    };
    for (const char* tamanho : {"1280x720", "1024x768"})
    {
        // The page is still showing from the first size. Moving to page 0 for two frames drops its
        // banners, so the second round starts the same timeline again.
        if (std::string(tamanho) == "1024x768")
        {
            graphics->Resize(1024, 768);
            paginador->Mostra(0);
            game.Step(2);
        }
        PaginaMarca();
        double agora = 0;
        // The first moment, 0.65 s, catches a banner while it is still sliding. Eight moments at
        // two sizes give 16 pictures.
        for (const Foto& f : {Foto{0.65, "1_deslizando"}, Foto{2.0, "2_liberado"}, Foto{5.0, "3_presente"},
                              Foto{8.5, "4_recorde"}, Foto{11.15, "5_pontos"}, Foto{15.5, "6_calhambu"},
                              Foto{20.0, "7_aviso"}, Foto{23.5, "8_lateral"}})
        {
            game.AdvanceSeconds(f.t - agora);
            agora = f.t;
            game.GetEngine().Draw();
            EXPECT_TRUE(graphics->SaveScreenshot(std::string(pasta) + "/" + f.nome + "_" + tamanho + ".png"));
        }
    }
}
