/*
 * Runs the static screen manager inside a headless game and compares its back stack, its list of
 * extra scenes and the loaded scenes after screen changes, popups and going back. The fixture
 * registers small scenes whose marker component counts builds and teardowns by scene name, which
 * tells a scene that stayed loaded from one that was reloaded. Requests to the manager take effect
 * over later frames, so the tests step the game before they look at the result.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "game/base/TelaComposer.h"
#include "game/base/TelaManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using zunko::TelaManager;

namespace
{

/// Counts how often each scene was built and torn down.
struct Contagem
{
    // Reading a name that was never counted inserts 0, so tests can compare against 0 without
    // preparing an entry.
    static inline std::map<std::string, int> criadas;
    static inline std::map<std::string, int> destruidas;
};

class Marcador : public engine::Behaviour<Marcador>
{
public:
    // Assigned by the builders just after AddComponent returns. The counts by name rely on Awake
    // running after that assignment; otherwise they would land under the empty name.
    std::string cena;
    void Awake() override { ++Contagem::criadas[cena]; }
    void OnDestroy() override { ++Contagem::destruidas[cena]; }
};

// Screens are opened by full path, while IsLoaded and Name() work with the short scene name.
const std::string telaA = "Assets/_Scenes/TelaA.cena";
const std::string telaB = "Assets/_Scenes/TelaB.cena";

engine::SceneBuilder Simples(const std::string& nome)
{
    // The name is captured by value because the builder runs later, when the parameter may be
    // gone.
    return [nome](engine::Scene& scene) { scene.CreateObject(nome).AddComponent<Marcador>().cena = nome; };
}

engine::SceneBuilder Tela(const std::string& nome, std::vector<std::string> load,
                          std::vector<std::string> popup)
{
    // Copies of both lists stay in the builder, so a screen that is built again, as TelaA is on
    // going back, gets a composer with the same entries.
    return [=](engine::Scene& scene)
    {
        auto& objeto = scene.CreateObject(nome);
        objeto.AddComponent<Marcador>().cena = nome;
        auto& composer = objeto.AddComponent<zunko::TelaComposer>();
        composer.scenesLoad = load;
        composer.scenesPopup = popup;
    };
}

class TelaManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the first load, which already counts scenes.
        Contagem::criadas.clear();
        Contagem::destruidas.clear();
        game = std::make_unique<engine::testing::HeadlessGame>();
        game->RegisterScene("PersistentScene", TelaManager::persistentScene, Simples("PersistentScene"));
        game->RegisterScene("TelaA", telaA, Tela("TelaA", {"Extra", "Comum"}, {"Pop"}));
        // Shares "Comum" with TelaA to test that a common extra survives the change, and has an
        // empty entry that must not be loaded.
        game->RegisterScene("TelaB", telaB, Tela("TelaB", {"", "Comum"}, {}));
        for (const char* nome : {"Extra", "Comum", "Pop"})
            game->RegisterScene(nome, std::string("Assets/_Scenes/") + nome + ".cena", Simples(nome));
        // The first screen of the run, as the program opens it.
        game->GetEngine().LoadNow(telaA, engine::LoadSceneMode::SINGLE);
        game->Step(3);
    }
    // Teardown counts added here do not reach the next test, since SetUp clears both maps first.
    void TearDown() override { game.reset(); }

    static bool Carregada(const std::string& nome) { return engine::SceneManager::IsLoaded(nome); }
    static std::string Ativa()
    {
        engine::Scene* ativa = engine::SceneManager::GetActiveScene();
        return ativa ? ativa->Name() : std::string();
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;
};

TEST_F(TelaManagerTest, FirstScreenLoadsThePersistentSceneAndItsExtrasOnce)
{
    EXPECT_TRUE(Carregada("PersistentScene"));
    EXPECT_EQ(Contagem::criadas["Extra"], 1);
    EXPECT_EQ(Contagem::criadas["Comum"], 1);
    EXPECT_EQ(TelaManager::scenes.Valor(), (std::vector<std::string>{"Extra", "Comum"}));
    EXPECT_TRUE(TelaManager::previousTela->empty());
    EXPECT_TRUE(TelaManager::mainScene->empty());
}

// A screen change pushes the first screen's own path (not an empty entry), keeps the shared extra scene
// and drops the other; going back reverses it without pushing and without reloading the shared one.
TEST_F(TelaManagerTest, ScreenChangeAndBackKeepSharedExtrasLoaded)
{
    TelaManager::LoadTela(telaB, false);
    game->Step(3);
    // The stack holds the path of the screen that was left, ready for Voltar to load.
    EXPECT_EQ(TelaManager::previousTela.Valor(), std::vector<std::string>{telaA});
    EXPECT_EQ(Ativa(), "TelaB");
    EXPECT_FALSE(Carregada("TelaA"));
    EXPECT_FALSE(Carregada("Extra"));
    EXPECT_TRUE(Carregada("PersistentScene"));
    EXPECT_EQ(Contagem::criadas["PersistentScene"], 1);
    EXPECT_EQ(TelaManager::scenes.Valor(), std::vector<std::string>{"Comum"}); // the empty entry was skipped

    TelaManager::Voltar();
    game->Step(3);
    EXPECT_TRUE(TelaManager::previousTela->empty());
    EXPECT_EQ(Ativa(), "TelaA");
    EXPECT_FALSE(Carregada("TelaB"));
    // One build with the first TelaA and one on the return, because TelaB does not list "Extra".
    // "Comum" is in both lists and stays at one build.
    EXPECT_EQ(Contagem::criadas["Extra"], 2);
    EXPECT_EQ(Contagem::criadas["Comum"], 1);
    EXPECT_EQ(Contagem::destruidas["Comum"], 0);
    EXPECT_EQ(Contagem::criadas["PersistentScene"], 1);
}

TEST_F(TelaManagerTest, PopupOpensOnceAndClosingLeavesTheScreenUntouched)
{
    TelaManager::LoadPopupScene("Pop");
    TelaManager::LoadPopupScene("Pop");
    game->Step(2);
    // The first two requests fall in the same frame, before the popup is loaded; this one comes
    // when it is already open. Neither repeat may add a stack entry or a second build.
    TelaManager::LoadPopupScene("Pop");
    game->Step(2);
    EXPECT_EQ(TelaManager::previousTela.Valor(), std::vector<std::string>{"Pop"});
    EXPECT_EQ(Contagem::criadas["Pop"], 1);
    EXPECT_EQ(Ativa(), "TelaA");

    TelaManager::Voltar();
    game->Step(3);
    EXPECT_FALSE(Carregada("Pop"));
    EXPECT_TRUE(Carregada("TelaA"));
    EXPECT_EQ(Ativa(), "TelaA");
    EXPECT_EQ(Contagem::criadas["TelaA"], 1);
    // A sum of 0 proves that neither extra was torn down when the popup closed, as counts cannot
    // be negative.
    EXPECT_EQ(Contagem::destruidas["Extra"] + Contagem::destruidas["Comum"], 0);
    EXPECT_EQ(TelaManager::scenes.Valor(), (std::vector<std::string>{"Extra", "Comum"}));
}

TEST_F(TelaManagerTest, BackWithAnEmptyStackOnlyWarns)
{
    // Created before the call so that the warning is captured.
    engine::LogCapture log;
    TelaManager::Voltar();
    game->Step(3);
    EXPECT_TRUE(log.Contains("Não há Tela para voltar"));
    EXPECT_EQ(Ativa(), "TelaA");
    EXPECT_EQ(Contagem::criadas["TelaA"], 1);
    EXPECT_EQ(Contagem::destruidas["TelaA"], 0);
    EXPECT_TRUE(TelaManager::previousTela->empty());
}

} // namespace
