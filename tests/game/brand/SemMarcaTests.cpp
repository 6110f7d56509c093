/*
 * Plays the game without a character configuration and checks that the characters leave no trace
 * in the store or the gallery. Each test drives the screens through the flow fixture, quits, and
 * then lists the keys in the store's SQLite file.
 */
#include "../screens/FluxoFixture.h"

#include "engine/store/PreferenceStore.h"
#include "game/brand/EnumPersonagem.h"
#include "game/scenes/CenaGaleria.h"
#include "game/ui/Paginador.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace
{
// Opens the file directly, not through the store class, so it lists what really reached the disk.
// If the file cannot be opened or queried the list comes back empty.
std::vector<std::string> Chaves(const std::string& arquivo)
{
    std::vector<std::string> chaves;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* consulta = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY key", -1, &consulta, nullptr) == SQLITE_OK)
            while (sqlite3_step(consulta) == SQLITE_ROW)
                chaves.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0)));
        // Harmless when the prepare failed, as SQLite accepts a null statement here.
        sqlite3_finalize(consulta);
    }
    // Called even after a failed open, because SQLite usually hands out a handle in that case too
    // and it must be released.
    sqlite3_close(db);
    return chaves;
}

class SemMarcaTest : public zunko_test::FluxoTest
{
};
} // namespace

// The game ships no brand configuration: however long it is played, only the game's own prefixed keys are
// ever written (the characters' and gifts' keys are unprefixed).
TEST_F(SemMarcaTest, ALongSessionWritesNoBrandKey)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, 500);
    for (int visita = 0; visita < 2; ++visita)
    {
        if (visita > 0)
        {
            game->Restart(3600);
            // The restarted game has to know the scenes again before AbrirZunko opens one.
            zunko::RegistrarCenas(game->GetEngine().Catalogue());
        }
        AbrirZunko();
        // Three rounds of 60 seconds on each of two visits, about six minutes of play.
        for (int minuto = 0; minuto < 3; ++minuto)
        {
            game->PointerDown(640, 420); // pet the puppy
            game->PointerMove(700, 420);
            game->PointerUp(700, 420);
            game->PointerDown(1230, 360); // the environment arrow
            game->PointerUp(1230, 360);
            game->AdvanceSeconds(60);
        }
        zunko::TelaManager::LoadPopupScene(zunko::nomeCenaLoja);
        game->AdvanceSeconds(2);
        zunko::TelaManager::Voltar();
        // Pausing saves the game, so the session includes leaving it and coming back.
        game->Pause();
        game->AdvanceSeconds(1);
        game->Resume();
        game->AdvanceSeconds(1);
    }
    game->Quit();
    const std::vector<std::string> chaves = Chaves(game->Store().Path());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(chaves.empty());
    // rfind with position 0 can match only at the start, so a result of 0 means that the key
    // begins with the prefix.
    for (const std::string& chave : chaves)
        EXPECT_EQ(chave.rfind(zunko::DataBase::versao, 0), 0u) << chave;
}

// Nor does the gallery: without a configuration it lists no page of the characters and paging through it
// writes no key of theirs.
TEST_F(SemMarcaTest, TheGalleryHasNoBrandPage)
{
    game->GetEngine().LoadNow(zunko::nomeCenaGaleria, engine::LoadSceneMode::SINGLE);
    game->Step(2);
    auto* paginador = engine::SceneManager::GetScene(zunko::nomeCenaGaleria)
                          ->Find("CanvasGaleria/Painel")
                          ->GetComponent<zunko::Paginador>();
    ASSERT_EQ(paginador->paginas.size(), 2u);
    for (const std::string& titulo : paginador->titulos)
        EXPECT_EQ(titulo.find("Personagens"), std::string::npos) << titulo;
    // Three steps over two pages, so paging is also tried beyond the last one.
    for (int i = 0; i < 3; ++i)
    {
        paginador->Proxima();
        game->AdvanceSeconds(3);
    }
    EXPECT_EQ(engine::SceneManager::GetScene(zunko::nomeCenaGaleria)->Find("CanvasGaleria/AvisosMarca"),
              nullptr);
    game->Quit();
    // The reverse of the prefix test above: no key may begin with a character's name.
    for (const std::string& chave : Chaves(game->Store().Path()))
        for (const char* nome : zunko::nomesPersonagem)
            EXPECT_NE(chave.rfind(nome, 0), 0u) << chave;
}
