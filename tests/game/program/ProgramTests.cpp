// Runs the real zunkopet program, headless, as CI and a player's machine would.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/store/PreferenceStore.h"
#include "game/base/DataBase.h"
#include "game/base/TimeManager.h"
#include "game/scenes/Cenas.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each test starts a built executable as a child process, gathers its stdout and stderr through a
// pipe, and judges the run by exit code, log text, pictures and the store it leaves behind. The
// fixture gives every test its own temporary folder, which holds the scripts, saves and captures
// and is deleted afterwards. Tests that need a prepared or inspected save open the same SQLite
// store directly, before or after a run, and let it go out of scope around the child's turn.
// Picture checks compare colour relations or allow small differences instead of demanding exact
// bytes.
extern char** environ;

namespace
{
namespace fs = std::filesystem;

struct Resultado
{
    // Stays -1 when the program could not be started and is also -1 when a signal ended it, so
    // neither can pass for one of the exit codes the tests expect (0, 2 or 3).
    int codigo = -1;
    std::string saida; // stdout and stderr together
};

const std::string programaDoBuild = std::string(ZUNKO_TEST_BINARY_DIR) + "/app/zunkopet";

/// Runs `programa` with the tests' environment, less ZUNKO_ASSETS, plus the variables in `com`
/// ("NOME=valor").
Resultado Rodar(const std::vector<std::string>& args, std::string programa = programaDoBuild,
                std::vector<std::string> com = {})
{
    // Holds borrowed pointers: the inherited entries belong to environ and the added ones to the
    // by-value parameter com, so both outlive the spawn below.
    std::vector<char*> ambiente;
    // rfind with position 0 matches only at the start of the entry. Dropping an inherited
    // ZUNKO_ASSETS keeps the caller's shell from deciding where the program finds its files; a
    // test that wants the variable passes it in com, which is appended after this filter and so is
    // not removed.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ZUNKO_ASSETS=", 0) != 0)
            ambiente.push_back(*e);
    for (std::string& variavel : com)
        ambiente.push_back(variavel.data());
    ambiente.push_back(nullptr);
    std::vector<char*> argv;
    argv.push_back(programa.data());
    // argv needs writable char pointers and args is const, so the strings are copied. The copy
    // must not grow once its pointers are taken, or they would dangle.
    std::vector<std::string> copia = args;
    for (auto& a : copia)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int canal[2];
    if (pipe(canal) != 0)
        return {};
    // These actions run in the child, in the order added: both output streams go to the same pipe,
    // which keeps their text in one string, and the read end is closed there.
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, canal[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&acoes, canal[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&acoes, canal[0]);
    pid_t pid = 0;
    Resultado r;
    // The path is used as given, without a PATH search, which lets a test run a copy of the
    // program from a folder of its choice.
    if (posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv.data(), ambiente.data()) != 0)
        return r;
    posix_spawn_file_actions_destroy(&acoes);
    // The parent must give up its write end before reading: while any write end is open, read
    // waits for more instead of returning 0, and the loop below would never finish.
    close(canal[1]);
    char buffer[4096];
    ssize_t n;
    // The pipe is drained before waitpid. Waiting first could deadlock, since a child with more
    // output than the pipe holds blocks until someone reads it.
    while ((n = read(canal[0], buffer, sizeof buffer)) > 0)
        r.saida.append(buffer, static_cast<std::size_t>(n));
    close(canal[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class Programa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so it needs this writable buffer, and the real
        // name is known only after the call.
        std::string modelo = (fs::temp_directory_path() / "zunkopet-programa-XXXXXX").string();
        ASSERT_NE(mkdtemp(modelo.data()), nullptr);
        pasta = modelo;
    }
    void TearDown() override { fs::remove_all(pasta); }
    std::string Escrever(const std::string& nome, const std::string& texto)
    {
        // The stream is a temporary that is destroyed at the end of its statement, so the text is
        // flushed and the file closed before the path reaches a child process.
        std::string caminho = (pasta / nome).string();
        std::ofstream(caminho) << texto;
        return caminho;
    }
    fs::path pasta;
};

SDL_Color Pixel(SDL_Surface* s, int x, int y)
{
    // Starts at zero because memcpy fills only BytesPerPixel bytes of it, which may be fewer than
    // four. Rows are stepped by pitch, not by width, since SDL may pad them: with 4 bytes per
    // pixel and a pitch of 5120, pixel (450, 290) lies at 290 × 5120 + 450 × 4 = 1486600. The
    // coordinates are not checked, so callers must stay inside the surface.
    Uint32 valor = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&valor, p, s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(valor, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}
} // namespace

TEST_F(Programa, AScriptedHeadlessRunDrawsTheStartScreenAndSaves)
{
    std::string captura = (pasta / "inicio.png").string();
    std::string roteiro = Escrever("roteiro.txt", "wait 0.5\nscreenshot " + captura + "\nwait 0.2\nquit\n");
    auto r =
        Rodar({"--headless", "--seed", "7", "--data-dir", (pasta / "save").string(), "--script", roteiro});
    ASSERT_EQ(r.codigo, 0) << r.saida;
    EXPECT_TRUE(fs::exists(pasta / "save" / "zunkopet.sqlite3")) << "quitting saves";

    SDL_Surface* imagem = IMG_Load(captura.c_str());
    ASSERT_NE(imagem, nullptr) << r.saida;
    EXPECT_EQ(imagem->w, 1280);
    EXPECT_EQ(imagem->h, 720);
    // Compares channels with one another instead of with exact values, so small changes in shade
    // do not break the test. The points are window pixels of the 1280 × 720 picture.
    SDL_Color ceu = Pixel(imagem, 450, 290);
    EXPECT_GT(ceu.b, ceu.r) << "sky above the hills is blue";
    SDL_Color botao = Pixel(imagem, 588, 585);
    EXPECT_GT(botao.g, botao.r) << "the play button is green";
    EXPECT_GT(botao.g, botao.b);
    SDL_FreeSurface(imagem);
}

TEST_F(Programa, RefusesABadScriptOrArgumentAndWritesNothing)
{
    std::string roteiro = Escrever("ruim.txt", "wait 1\nclik 3 4\n");
    std::string save = (pasta / "save").string();
    auto r = Rodar({"--headless", "--data-dir", save, "--script", roteiro});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_NE(r.saida.find("linha 2"), std::string::npos) << r.saida;
    EXPECT_FALSE(fs::exists(save)) << "nothing is written for a refused script";

    auto semValor = Rodar({"--headless", "--frames"});
    EXPECT_EQ(semValor.codigo, 2);
    auto desconhecida = Rodar({"--janela-magica"});
    EXPECT_EQ(desconhecida.codigo, 2);
    EXPECT_NE(desconhecida.saida.find("--janela-magica"), std::string::npos);
}

TEST_F(Programa, HelpListsTheOptions)
{
    auto r = Rodar({"--help"});
    EXPECT_EQ(r.codigo, 0);
    // The last entry keeps the spaces around the 3 so that it matches the row for that exit code
    // and not a digit inside other text.
    for (const char* opcao :
         {"--headless", "--data-dir", "--seed", "--frames", "--scene", "--script", "--screenshot",
          "--verbose", "--quiet", "--version", "zunkopet.conf", "Códigos de saída", "  3  "})
        EXPECT_NE(r.saida.find(opcao), std::string::npos) << opcao;
}

TEST_F(Programa, AProgramAwayFromItsFilesSaysSoAndFails)
{
    // Neither installed nor in the build tree: a copy of the program alone in a folder.
    fs::create_directories(pasta / "sozinho");
    const fs::path copia = pasta / "sozinho" / "zunkopet";
    fs::copy_file(programaDoBuild, copia);
    const std::string save = (pasta / "save").string();
    auto r = Rodar({"--headless", "--data-dir", save}, copia.string());
    // A missing installation has its own exit code, distinct from the 2 that refused arguments
    // give.
    EXPECT_EQ(r.codigo, 3) << r.saida;
    EXPECT_NE(r.saida.find("arquivos do jogo"), std::string::npos) << r.saida;
    EXPECT_NE(r.saida.find((pasta / "sozinho" / "assets").string()), std::string::npos) << "where it looked";
    EXPECT_FALSE(fs::exists(save)) << "nothing is written";

    // In an installed layout (<prefix>/games beside <prefix>/share/zunkopet) it finds them from its place.
    const fs::path prefixo = pasta / "usr";
    fs::create_directories(prefixo / "games");
    fs::create_directories(prefixo / "share");
    // A copy, not a link, so that the executable's own location really is inside the prefix.
    fs::copy_file(programaDoBuild, prefixo / "games" / "zunkopet");
    // Only share was created above, because the link itself must become share/zunkopet and
    // creating it fails if that name is taken.
    fs::create_directory_symlink(fs::path(ZUNKO_TEST_BINARY_DIR) / "assets", prefixo / "share" / "zunkopet");
    auto instalado =
        Rodar({"--headless", "--frames", "1", "--data-dir", save}, (prefixo / "games" / "zunkopet").string());
    EXPECT_EQ(instalado.codigo, 0) << instalado.saida;

    // Found through ZUNKO_ASSETS, the lone copy plays.
    auto comPasta = Rodar({"--headless", "--frames", "1", "--data-dir", save}, copia.string(),
                          {"ZUNKO_ASSETS=" + std::string(ZUNKO_TEST_BINARY_DIR) + "/assets"});
    EXPECT_EQ(comPasta.codigo, 0) << comPasta.saida;
}

TEST_F(Programa, VersionAndHowMuchTheLogSays)
{
    auto versao = Rodar({"--version"});
    EXPECT_EQ(versao.codigo, 0);
    EXPECT_EQ(versao.saida.rfind("zunkopet ", 0), 0u) << versao.saida;

    struct Caso
    {
        std::vector<std::string> opcoes;
        bool informa;
    };
    // All five runs share this save: the first creates it and the others load it, so the log level
    // is checked for new and existing games alike.
    const std::string save = (pasta / "save").string();
    for (const Caso& caso : {Caso{{}, false}, Caso{{"--verbose"}, true}, Caso{{"-v"}, true},
                             Caso{{"--quiet"}, false}, Caso{{"-q"}, false}})
    {
        std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", save};
        args.insert(args.end(), caso.opcoes.begin(), caso.opcoes.end());
        auto r = Rodar(args);
        SCOPED_TRACE(caso.opcoes.empty() ? std::string("(padrão)") : caso.opcoes[0]);
        EXPECT_EQ(r.codigo, 0) << r.saida;
        // Compares two booleans, so a case with informa false requires that no info line appears
        // at all. The default must be as silent about them as --quiet.
        EXPECT_EQ(r.saida.find("[zunkopet info]") != std::string::npos, caso.informa) << r.saida;
    }
}

namespace
{
/// A save whose tutorial is done, in the kitchen: the shop button is the next thing to press.
void SaveSemTutorial(const fs::path& pasta)
{
    fs::create_directories(pasta);
    // Takes the file name from the game's own configuration, so that the program opens this store
    // instead of starting a new one beside it. The store closes when the function returns, before
    // the program runs.
    engine::PreferenceStore store(pasta.string(), zunko::ConfiguracaoDoJogo().saveFileName);
    store.SetInt("zunkopet_01_tutorial", 1);
    store.SetInt("zunkopet_01_ambiente", 1);
    store.SetInt("zunkopet_01_moedas", 300);
    store.Commit();
}

/// Pixels that differ by more than a rounding step.
int Diferentes(SDL_Surface* a, SDL_Surface* b)
{
    // Walks a's dimensions and reads b at the same coordinates, so b must be at least as large;
    // the caller asserts both sizes first.
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
        {
            SDL_Color p = Pixel(a, x, y), q = Pixel(b, x, y);
            // A channel may be off by 2 and still agree; 3 counts. A pixel counts once however
            // many channels differ, and alpha is ignored.
            if (std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2)
                ++n;
        }
    return n;
}
} // namespace

TEST_F(Programa, SizeOptionSetsThePictureAndRefusesNonsense)
{
    std::string captura = (pasta / "pequena.png").string();
    auto r = Rodar({"--headless", "--data-dir", (pasta / "save").string(), "--size", "800x600", "--frames",
                    "30", "--screenshot", captura});
    ASSERT_EQ(r.codigo, 0) << r.saida;
    SDL_Surface* imagem = IMG_Load(captura.c_str());
    ASSERT_NE(imagem, nullptr);
    EXPECT_EQ(imagem->w, 800);
    EXPECT_EQ(imagem->h, 600);
    SDL_FreeSurface(imagem);
    // Covers a missing separator, a missing side, a side too small or too large, a negative one
    // and plain text. Each must be refused with the option named in the message.
    for (const char* ruim : {"800", "800x", "x600", "12x600", "800x99999", "-800x600", "axb"})
    {
        auto e = Rodar({"--headless", "--size", ruim});
        EXPECT_EQ(e.codigo, 2) << ruim;
        EXPECT_NE(e.saida.find("--size"), std::string::npos) << ruim;
    }
}

TEST_F(Programa, FullScreenTwiceAndAResizeWithTheShopOpenLookLikeAFreshStartAtThatSize)
{
    // Two identical saves, because each session writes to its own on quitting and the second must
    // not start from what the first left.
    SaveSemTutorial(pasta / "a");
    SaveSemTutorial(pasta / "b");
    std::string mudou = (pasta / "mudou.png").string();
    std::string nova = (pasta / "nova.png").string();
    // The shop button's centre: 80 design pixels from the top-right corner, at the canvas's scale.
    std::string a = Escrever("a.txt", "wait 1.5\ntap 960 64\nwait 1.5\nkey F11\nwait 0.5\nkey F11\nwait 0.5\n"
                                      "resize 1280 800\nwait 1\nscreenshot " +
                                          mudou + "\nquit\n");
    // At 1024 wide the scale is 1024 / 1280 = 0.8, so the button's 80 pixels become 64 and the
    // first script taps (960, 64); at 1280 wide the scale is 1 and this one taps (1200, 80). Each
    // "frames 1" takes the place of an F11 press, keeping the two sessions in step so that
    // animations are at the same point when the pictures are taken.
    std::string b =
        Escrever("b.txt", "wait 1.5\ntap 1200 80\nwait 1.5\nframes 1\nwait 0.5\nframes 1\nwait 0.5\n"
                          "wait 1\nscreenshot " +
                              nova + "\nquit\n");
    auto ra = Rodar({"--headless", "--verbose", "--seed", "5", "--data-dir", (pasta / "a").string(), "--size",
                     "1024x768", "--scene", "Zunko", "--script", a});
    ASSERT_EQ(ra.codigo, 0) << ra.saida;
    // Proves that F11 took effect. If the key were ignored, the final pictures could still agree
    // and the test would show nothing about full screen.
    EXPECT_NE(ra.saida.find("1920×1080, tela cheia"), std::string::npos) << ra.saida;
    auto rb = Rodar({"--headless", "--seed", "5", "--data-dir", (pasta / "b").string(), "--size", "1280x800",
                     "--scene", "Zunko", "--script", b});
    ASSERT_EQ(rb.codigo, 0) << rb.saida;

    SDL_Surface* x = IMG_Load(mudou.c_str());
    SDL_Surface* y = IMG_Load(nova.c_str());
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    ASSERT_EQ(x->w, 1280);
    ASSERT_EQ(x->h, 800);
    ASSERT_EQ(y->w, 1280);
    ASSERT_EQ(y->h, 800);
    // The shop is open in both (its cream panel in the middle) and the pictures agree.
    SDL_Color meio = Pixel(x, 640, 400);
    // Without this, two pictures in which the shop had failed to open would agree as well.
    EXPECT_GT(meio.r, 200) << "the shop's panel";
    // 1280 × 800 / 500 is 2048, so at most 2047 pixels may differ.
    EXPECT_LT(Diferentes(x, y), x->w * x->h / 500) << "at most 0.2% of the pixels differ";
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
}

TEST_F(Programa, NumbersThatWouldNeverEndARunAreRefusedBeforeTheSaveIsTouched)
{
    const std::string save = (pasta / "save").string();
    struct Caso
    {
        std::vector<std::string> args;
        const char* mensagem;
    };
    const std::string longo = Escrever("longo.txt", "frames 216000\nwait 3600\n");
    // The numbers are chosen to overflow: 9999999999999999999 exceeds the largest signed 64-bit
    // value, 9223372036854775807, and 1e20 exceeds the unsigned one too. The scene cases expect
    // different messages for a scene that cannot start the game and for a name that is unknown.
    const Caso casos[] = {
        {{"--frames", "9999999999999999999"}, "--frames vai até"},
        {{"--script", Escrever("quadros.txt", "frames 1e20\n")}, "linha 1"},
        {{"--script", Escrever("arrasto.txt", "drag 0 0 1 1 1e7\n")}, "linha 1: duração inválida"},
        {{"--script", Escrever("resto.txt", "drag 0 0 1 1 0.5 e mais texto\n")}, "texto a mais"},
        {{"--scene", "Loja"}, "o jogo pode começar por: Inicio, Zunko, Galeria"},
        {{"--scene", "Tutorial"}, "não pode começar o jogo sozinha"},
        {{"--scene", "Nenhuma"}, "cena desconhecida"},
    };
    // The save path is shared on purpose of the check below: no case may create it, so one that
    // did would also make the following ones fail.
    for (const auto& c : casos)
    {
        std::vector<std::string> args = {"--headless", "--data-dir", save};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = Rodar(args);
        EXPECT_EQ(r.codigo, 2) << c.args.back() << "\n" << r.saida;
        EXPECT_NE(r.saida.find(c.mensagem), std::string::npos) << r.saida;
        EXPECT_FALSE(fs::exists(save)) << c.args.back();
    }
}

TEST_F(Programa, APinnedClockIsTheGamesTimeAndAMalformedOneIsRefusedBeforeTheSaveIsTouched)
{
    const std::string save = (pasta / "save").string();
    auto r = Rodar({"--headless", "--data-dir", save, "--scene", "Zunko", "--frames", "60", "--clock",
                    "2026-12-25T10:00:00-03:00"});
    ASSERT_EQ(r.codigo, 0) << r.saida;
    {
        auto store = engine::PreferenceStore::OpenExisting((pasta / "save" / "zunkopet.sqlite3").string());
        const std::string salvo = store->GetString(zunko::DataBase::key_timestamp);
        // Must stop the test here, since stoll throws on an empty string.
        ASSERT_FALSE(salvo.empty());
        // Saved on quit, after the run's second: the pinned instant (13:00 UTC) plus the steps played.
        const double passou =
            engine::DateTime::SecondsBetween(engine::DateTime::FromLocal(2026, 12, 25, 13, 0, 0, 0),
                                             zunko::TimeManager::DeBinario(std::stoll(salvo), 0));
        // The 60 frames amount to about one second of game time, so the saved instant must lie
        // near 13:00:01 UTC, whatever the machine's real clock says.
        EXPECT_GE(passou, 0.9);
        EXPECT_LE(passou, 1.1);
    }
    // The first run's save has to go, or the checks below that no refused run creates one would
    // fail at once.
    fs::remove_all(save);
    // In turn: no time of day, a day February does not have, an offset beyond the +14:00 in real
    // use, a space in place of the T, a one-digit offset, and a word.
    for (const char* ruim : {"2026-12-25", "2026-02-30T10:00:00", "2026-12-25T10:00:00+15:00",
                             "2026-12-25 10:00:00", "2026-12-25T10:00:00-3", "amanhã"})
    {
        auto e = Rodar({"--headless", "--data-dir", save, "--clock", ruim});
        EXPECT_EQ(e.codigo, 2) << ruim;
        EXPECT_NE(e.saida.find("--clock precisa de data e hora"), std::string::npos) << e.saida;
        EXPECT_FALSE(fs::exists(save)) << ruim;
    }
}

TEST_F(Programa, ASettingsFileThatIsAFifoDoesNotHangTheStart)
{
    const std::string save = (pasta / "save").string();
    fs::create_directories(save);
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // Rodar has no time limit, so a program that did block would show up as a hung test, not as a
    // failed expectation.
    ASSERT_EQ(mkfifo((pasta / "save" / "zunkopet.conf").c_str(), 0600), 0);
    auto r = Rodar({"--headless", "--data-dir", save, "--scene", "Zunko", "--frames", "30"});
    EXPECT_EQ(r.codigo, 0) << r.saida;
    EXPECT_NE(r.saida.find("foi ignorado"), std::string::npos) << r.saida;
}

TEST_F(Programa, TheReminderProgramSaysSoWhenThereIsNoSave)
{
    const std::string lembretes = std::string(ZUNKO_TEST_BINARY_DIR) + "/app/zunkopet-lembretes";
    ASSERT_TRUE(fs::exists(lembretes));
    const std::string semPasta = (pasta / "nao-existe" / "zunkopet.sqlite3").string();
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t pid = fork();
    if (pid == 0)
    {
        dup2(canal[1], STDOUT_FILENO);
        dup2(canal[1], STDERR_FILENO);
        // The list is variadic, so its end must be a null of pointer type; a bare NULL may be
        // passed as an int.
        execl(lembretes.c_str(), lembretes.c_str(), "--db", semPasta.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. Without it the child would carry on as a second copy of the
        // test program; _exit also skips the exit handlers and stream buffers inherited from the
        // parent.
        _exit(127);
    }
    close(canal[1]);
    std::string saida;
    char buffer[1024];
    ssize_t n;
    while ((n = read(canal[0], buffer, sizeof buffer)) > 0)
        saida.append(buffer, static_cast<std::size_t>(n));
    close(canal[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Having no save is a normal outcome for the reminder program, so it reports it and still
    // exits with 0. It must not create the missing folder either.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << saida;
    EXPECT_NE(saida.find("Não há jogo salvo"), std::string::npos) << saida;
    EXPECT_EQ(saida.find("já acompanha"), std::string::npos) << saida;
    EXPECT_FALSE(fs::exists(pasta / "nao-existe"));
}

// docs/scripts/memoria.txt: from the start screen through the menu and a whole memory game (seed 1) and
// back to the pet. The store then holds the coins won, no finished marker and the needs moved by the
// game.
TEST_F(Programa, TheMemoryGameScriptPaysItsCoinsAndTheReturnAppliesTheGame)
{
    const std::string save = (pasta / "save").string();
    // A first start that reaches the pet's screen sets the initial needs and coins; then the player is
    // taken past the first-run tutorial, with room for the game's happiness to show.
    const std::string entrada = Escrever("entrada.txt", "wait 1\ntap 640 580\nwait 2\nquit\n");
    ASSERT_EQ(Rodar({"--headless", "--data-dir", save, "--script", entrada}).codigo, 0);
    float energia = 0, alimentacao = 0, saude = 0;
    int moedas = 0;
    {
        // The block closes this store before the next run opens the same file. The needs and coins
        // read here are the baseline for the differences checked at the end.
        engine::PreferenceStore store(save, zunko::ConfiguracaoDoJogo().saveFileName);
        store.SetInt("zunkopet_01_tutorial", 1);
        store.SetFloat("zunkopet_01_statusfelicidade", 50);
        energia = store.GetFloat("zunkopet_01_statusenergia");
        alimentacao = store.GetFloat("zunkopet_01_statusalimentacao");
        saude = store.GetFloat("zunkopet_01_statussaude");
        moedas = store.GetInt("zunkopet_01_moedas");
        store.Commit();
    }
    // Confirms that the first start really filled the store; otherwise the later comparisons would
    // rest on empty values.
    ASSERT_GT(moedas, 0);

    const std::string roteiro = std::string(ZUNKO_TEST_SOURCE_DIR) + "/docs/scripts/memoria.txt";
    // Seed 1 is part of the script: its taps answer one particular sequence of holes. If the game
    // draws its random numbers differently, the log check below fails and tells that apart from
    // wrong payment.
    auto r = Rodar({"--headless", "--verbose", "--seed", "1", "--data-dir", save, "--script", roteiro});
    ASSERT_EQ(r.codigo, 0) << r.saida;
    // The run played the turns the script was written for.
    EXPECT_NE(r.saida.find("Memória: 5 osso(s) nos buracos 1, 4, 5, 6, 7"), std::string::npos) << r.saida;

    engine::PreferenceStore store(save, zunko::ConfiguracaoDoJogo().saveFileName);
    EXPECT_EQ(store.GetInt("zunkopet_01_moedas"), moedas + 17) << "1 + 1 + 1 + 2 + 3 + 4 + 5 coins";
    // The default of -1 lets an absent key pass as well as a negative stored value; zero or more
    // means the finished game is still waiting to be applied.
    EXPECT_LT(store.GetInt("zunkopet_01_minigameCompleted", -1), 0) << "the marker is cleared on the return";
    // The memory game costs 8 energy, 10 food and 8 health and gives 15 happiness; the minute away is
    // replayed as closed time, which may take a point more.
    EXPECT_NEAR(store.GetFloat("zunkopet_01_statusenergia"), energia - 8, 1.5);
    // Food has the widest margin. Starting from 80, for example, it should end near 70 and
    // anything from 67.5 to 72.5 passes.
    EXPECT_NEAR(store.GetFloat("zunkopet_01_statusalimentacao"), alimentacao - 10, 2.5);
    EXPECT_NEAR(store.GetFloat("zunkopet_01_statussaude"), saude - 8, 1.5);
    EXPECT_NEAR(store.GetFloat("zunkopet_01_statusfelicidade"), 65, 1.5);
}
