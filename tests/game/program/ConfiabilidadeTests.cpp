// The save through crashes, damaged and hostile files and failing commits, on the real program.
#include "Processo.h"

#include "engine/store/PreferenceStore.h"
#include "game/base/DataBase.h"
#include "game/data/CadastroItemLoja.h"
#include "game/data/Item.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>

using zunko::DataBase;
using zunko::Item;
using zunko_test::Execucao;
using zunko_test::Executar;
using zunko_test::Resultado;

namespace
{
namespace fs = std::filesystem;

constexpr int MoedasIniciais = 500;
constexpr int CocosIniciais = 3;
constexpr int BiscoitosIniciais = 5;
constexpr float ComidaInicial = 30;

int Preco(Item item)
{
    return zunko::CadastroItemLoja::custosDeCompra[static_cast<std::size_t>(item)];
}
int Aumento(Item item)
{
    return zunko::CadastroItemLoja::valoresAumentoBarra[static_cast<std::size_t>(item)];
}

std::string NovaPasta(const char* nome)
{
    std::string modelo = (fs::temp_directory_path() / (std::string(nome) + "-XXXXXX")).string();
    if (!mkdtemp(modelo.data()))
        throw std::runtime_error("mkdtemp");
    return modelo;
}

/// A game past the tutorial, in the kitchen: 500 coins, five biscuits, three droppings, hungry.
void SalvoInicial(const std::string& pasta)
{
    engine::PreferenceStore store(pasta, "zunkopet.sqlite3");
    const std::string& v = DataBase::versao;
    store.SetInt(v + "tutorial", 1);
    store.SetInt(v + "moedas", MoedasIniciais);
    store.SetInt(v + "ambiente", 1);
    for (const char* item : {"SAUDE_G", "ENERGIA_P", "CASA_BRANCA", "COLEIRA_BRANCA"})
        store.SetInt(v + "itemEstoque" + item, 1);
    store.SetInt(v + "itemEstoqueBISCOITO", BiscoitosIniciais);
    store.SetFloat(v + "statusalimentacao", ComidaInicial);
    for (const char* necessidade : {"energia", "saude", "felicidade"})
        store.SetFloat(v + "status" + necessidade, 80);
    store.SetInt(v + "statuscoco", CocosIniciais);
}

/// Buys water and carrots in the shop, feeds three biscuits in the kitchen and cleans the three droppings in
/// the backyard (window pixels of the 1280 × 720 screen).
const char* const roteiroCuidados = "wait 0.8\n"
                                    "tap 1200 80\n" // the shop
                                    "wait 1\n"
                                    "tap 540 526\nwait 0.3\n"
                                    "tap 780 526\nwait 0.3\n"
                                    "tap 540 526\nwait 0.3\n"
                                    "tap 780 526\nwait 0.3\n"
                                    "tap 540 526\nwait 0.3\n"
                                    "tap 1212 64\n" // back
                                    "wait 1.5\n"
                                    "drag 244 579 680 440 0.3\nwait 1.2\n"
                                    "drag 244 579 680 440 0.3\nwait 1.2\n"
                                    "drag 244 579 680 440 0.3\nwait 1.2\n"
                                    "tap 1196 360\nwait 1.2\n" // to the pet shop, then the backyard
                                    "tap 1196 360\nwait 1.2\n"
                                    "tap 1100 566\nwait 0.3\n"
                                    "tap 1100 566\nwait 0.3\n"
                                    "tap 1100 566\nwait 0.5\n"
                                    "quit\n";

struct Estado
{
    int moedas, agua, cenoura, biscoito, coco;
    float comida;
};

/// Reads the save as a third party would; empty text when it is whole and every action in it is whole.
std::string Conferir(const std::string& arquivo, Estado* lido = nullptr)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return "does not open";
    }
    std::string integridade;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* saida, int, char** valores, char**)
        {
            *static_cast<std::string*>(saida) += valores[0] ? valores[0] : "";
            return 0;
        },
        &integridade, nullptr);
    sqlite3_close(db);
    if (integridade != "ok")
        return "integrity_check: " + integridade;

    auto store = engine::PreferenceStore::OpenExisting(arquivo);
    const std::string& v = DataBase::versao;
    Estado e{store->GetInt(v + "moedas", -1),         store->GetInt(v + "itemEstoqueAGUA"),
             store->GetInt(v + "itemEstoqueCENOURA"), store->GetInt(v + "itemEstoqueBISCOITO"),
             store->GetInt(v + "statuscoco"),         store->GetFloat(v + "statusalimentacao", -1)};
    if (lido)
        *lido = e;
    const int limpos = CocosIniciais - e.coco;
    const int patrimonio = e.moedas - limpos + Preco(Item::AGUA) * e.agua + Preco(Item::CENOURA) * e.cenoura;
    if (patrimonio != MoedasIniciais)
        return "coins + what was bought − what was earned is " + std::to_string(patrimonio);
    const float esperada =
        ComidaInicial + static_cast<float>(Aumento(Item::BISCOITO) * (BiscoitosIniciais - e.biscoito));
    if (std::abs(e.comida - esperada) > 1.01f)
        return "food " + std::to_string(e.comida) + " after " +
               std::to_string(BiscoitosIniciais - e.biscoito) + " biscuits (expected about " +
               std::to_string(esperada) + ")";
    return "";
}

std::vector<std::string> Jogo(const std::string& pasta, std::vector<std::string> mais)
{
    std::vector<std::string> args = {zunko_test::Programa("zunkopet"),
                                     "--headless",
                                     "--seed",
                                     "3",
                                     "--data-dir",
                                     pasta,
                                     "--scene",
                                     "Zunko",
                                     "--verbose"};
    args.insert(args.end(), mais.begin(), mais.end());
    return args;
}

std::string Escrever(const std::string& arquivo, const std::string& texto)
{
    std::ofstream(arquivo) << texto;
    return arquivo;
}

bool SemErro(const Resultado& r)
{
    return r.codigo == 0 && r.saida.find("[zunkopet erro]") == std::string::npos;
}
} // namespace

// The scripted session, run whole, does what the crash test below expects of its parts.
TEST(Confiabilidade, TheCareSessionBuysFeedsAndCleans)
{
    const std::string pasta = NovaPasta("zunko-sessao");
    SalvoInicial(pasta);
    const std::string roteiro = Escrever(pasta + "/roteiro.txt", roteiroCuidados);
    const Resultado r = Executar({Jogo(pasta, {"--script", roteiro})});
    ASSERT_TRUE(SemErro(r)) << r.saida;
    Estado e{};
    EXPECT_EQ(Conferir(pasta + "/zunkopet.sqlite3", &e), "");
    EXPECT_EQ(e.agua, 3);
    EXPECT_EQ(e.cenoura, 2);
    EXPECT_EQ(e.biscoito, BiscoitosIniciais - 3);
    EXPECT_EQ(e.coco, 0);
    fs::remove_all(pasta);
}

// Killed at random moments of buying, feeding and cleaning: every save left behind is whole and holds no
// half-applied action; every fourth one is started again to the pet's screen. ZUNKO_KILL_RUNS sets the
// number of runs (100 in CI, to keep its time; a thousand is a good local soak).
TEST(Confiabilidade, KilledAtAnyMomentTheSaveIsWholeAndStartsAgain)
{
    const int execucoes = std::getenv("ZUNKO_KILL_RUNS") ? std::atoi(std::getenv("ZUNKO_KILL_RUNS")) : 100;
    const std::string modelo = NovaPasta("zunko-modelo");
    SalvoInicial(modelo);
    const std::string roteiro = Escrever(modelo + "/roteiro.txt", roteiroCuidados);

    // Learn how long a whole session takes here (sanitizers, a loaded machine), to kill within it: the
    // shorter of two sessions, less a tenth, so a first slow run does not let most kills come too late.
    int duracaoMs = std::numeric_limits<int>::max();
    for (int medida = 0; medida < 2; ++medida)
    {
        const auto inicio = std::chrono::steady_clock::now();
        const std::string pasta = NovaPasta("zunko-medida");
        fs::copy_file(modelo + "/zunkopet.sqlite3", pasta + "/zunkopet.sqlite3");
        ASSERT_TRUE(SemErro(Executar({Jogo(pasta, {"--script", roteiro})})));
        fs::remove_all(pasta);
        duracaoMs =
            std::min(duracaoMs, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                     std::chrono::steady_clock::now() - inicio)
                                                     .count()));
    }
    duracaoMs = std::max(100, duracaoMs * 9 / 10);

    std::atomic<int> proxima{0};
    std::mutex falhasMutex;
    std::vector<std::string> falhas;
    std::atomic<int> mortas{0};
    auto trabalhador = [&](unsigned semente)
    {
        std::mt19937 aleatorio(semente);
        std::uniform_int_distribution<int> momento(50, duracaoMs);
        for (int i = proxima++; i < execucoes; i = proxima++)
        {
            const std::string pasta = NovaPasta("zunko-kill");
            fs::copy_file(modelo + "/zunkopet.sqlite3", pasta + "/zunkopet.sqlite3");
            Execucao e{Jogo(pasta, {"--script", roteiro})};
            e.matarAposMs = momento(aleatorio);
            const Resultado r = Executar(e);
            mortas += r.sinal == SIGKILL ? 1 : 0;
            std::string problema = Conferir(pasta + "/zunkopet.sqlite3");
            // A start costs as much as a run: every fourth kill is started again (CI's time budget).
            if (problema.empty() && i % 4 == 0)
            {
                // Starts again, reaches the pet's screen, and its own save is whole too.
                const Resultado de_novo = Executar({Jogo(pasta, {"--frames", "20"})});
                if (!SemErro(de_novo))
                    problema = "no restart: " + de_novo.saida;
                else
                    problema = Conferir(pasta + "/zunkopet.sqlite3");
            }
            if (!problema.empty())
            {
                std::lock_guard<std::mutex> trava(falhasMutex);
                falhas.push_back("kill at " + std::to_string(e.matarAposMs) + " ms: " + problema);
            }
            fs::remove_all(pasta);
        }
    };
    std::thread a(trabalhador, 11u), b(trabalhador, 29u);
    a.join();
    b.join();
    fs::remove_all(modelo);
    EXPECT_TRUE(falhas.empty()) << falhas.size() << " of " << execucoes << ", first: " << falhas.front();
    EXPECT_GT(mortas.load(), execucoes / 2) << "most runs must really be killed mid-way";
}

namespace
{
constexpr int Ninguem = 65534;

void Dono(const std::string& caminho, int usuario, mode_t modo)
{
    if (geteuid() == 0 &&
        chown(caminho.c_str(), static_cast<uid_t>(usuario), static_cast<gid_t>(usuario)) != 0)
        throw std::runtime_error("chown " + caminho);
    if (chmod(caminho.c_str(), modo) != 0)
        throw std::runtime_error("chmod " + caminho);
}

std::string Ler(const std::string& arquivo)
{
    std::ifstream in(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Gravar(const std::string& arquivo, const std::string& bytes)
{
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
}

void Sql(const std::string& arquivo, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(arquivo.c_str(), &db);
    char* erro = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro);
    const std::string texto = erro ? erro : "";
    sqlite3_free(erro);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("sql: " + texto);
}

bool AlgoGuardadoAParte(const std::string& pasta)
{
    std::error_code ec;
    for (const auto& entrada : fs::directory_iterator(pasta, ec))
        if (entrada.path().filename().string().find(".damaged-") != std::string::npos)
            return true;
    return false;
}
} // namespace

// Each damaged or hostile store the program may meet, with what must happen: a file is set aside only when
// its own bytes are wrong; otherwise it is left alone, the program plays on (saving or not) and says why.
TEST(Confiabilidade, DamagedAndHostileStoresEachGetTheirOutcome)
{
    enum class Destino
    {
        JOGA,      // plays and saves, nothing set aside
        GUARDA,    // set aside (its bytes kept), a new game saved in its place
        NAO_SALVA, // left exactly as it was; the session plays in memory and says so
    };
    struct Caso
    {
        const char* nome;
        std::function<void(const std::string& pasta, const std::string& arquivo)> prepara;
        Destino destino;
        const char* noRegistro; // the log must say this
        int usuario = -1;
        int moedas = -1; // the coins the save holds afterwards; -1: not checked
    };
    const std::string v = DataBase::versao;
    const Caso casos[] = {
        {"zero-length file", [](auto&, auto& a) { Gravar(a, ""); }, Destino::JOGA, "jogo salvo em"},
        {"truncated",
         [](auto&, auto& a)
         {
             const std::string b = Ler(a);
             Gravar(a, b.substr(0, b.size() / 2 + 7));
         },
         Destino::GUARDA, "não pôde ser lido"},
        {"garbage", [](auto&, auto& a) { Gravar(a, std::string(9000, '\x5a')); }, Destino::GUARDA,
         "não pôde ser lido"},
        {"wrong layout",
         [](auto&, auto& a) { Sql(a, "DROP TABLE prefs; CREATE TABLE prefs(key, kind, value)"); },
         Destino::GUARDA, "formato inesperado"},
        {"a view for a table",
         [](auto&, auto& a)
         { Sql(a, "ALTER TABLE prefs RENAME TO p; CREATE VIEW prefs AS SELECT * FROM p"); },
         Destino::GUARDA, "não é uma tabela"},
        {"wrong kinds",
         [v](auto&, auto& a)
         { Sql(a, "UPDATE prefs SET kind = 2, value = 'muitas' WHERE key = '" + v + "moedas'"); },
         Destino::JOGA, "vale o padrão"},
        {"NaN, infinite, huge and negative values",
         [v](auto&, auto& a)
         {
             Sql(a, "UPDATE prefs SET value = NULL WHERE key = '" + v +
                        "statusenergia';"
                        "UPDATE prefs SET value = 9e999 WHERE key = '" +
                        v +
                        "statussaude';"
                        "UPDATE prefs SET value = 1e30 WHERE key = '" +
                        v +
                        "statusfelicidade';"
                        "UPDATE prefs SET value = -2147483648 WHERE key = '" +
                        v +
                        "statuscoco';"
                        "INSERT OR REPLACE INTO prefs VALUES('" +
                        v +
                        "statusCountalimentacao', 0, 2147483647);"
                        "UPDATE prefs SET value = -50 WHERE key = '" +
                        v + "moedas'");
         },
         Destino::JOGA, "fora da faixa", -1, 0},
        {"a stale log beside it", [](auto&, auto& a) { Gravar(a + "-wal", std::string(5000, '\x33')); },
         Destino::JOGA, "jogo salvo em", -1, MoedasIniciais},
        {"read-only file",
         [](auto& p, auto& a)
         {
             Dono(p, Ninguem, 0755);
             Dono(a, Ninguem, 0444);
         },
         Destino::NAO_SALVA, "só para leitura", Ninguem, MoedasIniciais},
        {"read-only folder",
         [](auto& p, auto& a)
         {
             Dono(a, Ninguem, 0644);
             Dono(p, Ninguem, 0555);
         },
         Destino::NAO_SALVA, "só para leitura", Ninguem, MoedasIniciais},
        {"another user's file",
         [](auto& p, auto& a)
         {
             Dono(p, Ninguem, 0755);
             Dono(a, 0, 0600);
         },
         Destino::NAO_SALVA, "falta permissão", Ninguem},
    };
    for (const auto& c : casos)
    {
        SCOPED_TRACE(c.nome);
        const std::string pasta = NovaPasta("zunko-hostil");
        SalvoInicial(pasta);
        const std::string arquivo = pasta + "/zunkopet.sqlite3";
        c.prepara(pasta, arquivo);
        const std::string antes = Ler(arquivo);
        Execucao e{Jogo(pasta, {"--frames", "30"})};
        e.usuario = c.usuario;
        const Resultado r = Executar(e);
        Dono(pasta, 0, 0755);
        EXPECT_EQ(r.codigo, 0) << r.saida;
        EXPECT_NE(r.saida.find(c.noRegistro), std::string::npos) << r.saida;
        EXPECT_EQ(AlgoGuardadoAParte(pasta), c.destino == Destino::GUARDA) << r.saida;
        if (c.destino == Destino::NAO_SALVA)
        {
            EXPECT_EQ(Ler(arquivo), antes) << "left exactly as it was";
            EXPECT_NE(r.saida.find("não vai ser salvo"), std::string::npos) << r.saida;
        }
        else
        {
            auto store = engine::PreferenceStore::OpenExisting(arquivo);
            EXPECT_TRUE(store->HasKey(v + "timestamp")) << "the session saved";
            if (c.moedas >= 0)
            {
                EXPECT_EQ(store->GetInt(v + "moedas", -1), c.moedas);
            }
        }
        fs::remove_all(pasta);
    }

    // The data folder is a file.
    const std::string pasta = NovaPasta("zunko-hostil");
    Gravar(pasta + "/arquivo", "not a folder");
    const Resultado r = Executar({Jogo(pasta + "/arquivo", {"--frames", "30"})});
    EXPECT_EQ(r.codigo, 0) << r.saida;
    EXPECT_NE(r.saida.find("não vai ser salvo"), std::string::npos) << r.saida;
    EXPECT_EQ(Ler(pasta + "/arquivo"), "not a folder");
    fs::remove_all(pasta);
}

// A small filesystem that is full: the save on it is kept as it is (needs root and mount rights).
TEST(Confiabilidade, AFullSmallFilesystemKeepsTheSave)
{
    const std::string pasta = NovaPasta("zunko-cheio");
    if (mount("zunko", pasta.c_str(), "tmpfs", 0, "size=256k") != 0)
    {
        fs::remove_all(pasta);
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                     << "); run as root with mount rights to test a full disk";
    }
    SalvoInicial(pasta);
    {
        // Fill what is left.
        std::ofstream enche(pasta + "/enche", std::ios::binary);
        const std::string bloco(4096, 'x');
        while (enche.write(bloco.data(), static_cast<std::streamsize>(bloco.size())))
        {
        }
    }
    const std::string antes = Ler(pasta + "/zunkopet.sqlite3");
    const Resultado r = Executar({Jogo(pasta, {"--frames", "30"})});
    const std::string depois = Ler(pasta + "/zunkopet.sqlite3");
    const bool guardado = AlgoGuardadoAParte(pasta);
    fs::remove(pasta + "/enche");
    umount(pasta.c_str());
    fs::remove_all(pasta);
    EXPECT_EQ(r.codigo, 0) << r.saida;
    EXPECT_FALSE(guardado) << r.saida;
    EXPECT_EQ(depois, antes);
    EXPECT_NE(r.saida.find("não vai ser salvo"), std::string::npos) << r.saida;
}

// Commits that fail mid-game, from a full disk and from a lock another process holds: after the session,
// the save still satisfies coins + Σ price × units bought.
TEST(Confiabilidade, CommitsFailingMidGameNeverGiveItemsAway)
{
    const std::string pasta = NovaPasta("zunko-falhas");
    SalvoInicial(pasta);
    const std::string roteiro = Escrever(pasta + "/roteiro.txt", roteiroCuidados);
    const std::string arquivo = pasta + "/zunkopet.sqlite3";
    const std::string modelo = Ler(arquivo);

    // Full disk: no file may grow past a little more than the save's own size.
    Execucao cheio{Jogo(pasta, {"--script", roteiro})};
    cheio.limiteArquivo = static_cast<long long>(modelo.size()) + 24 * 1024;
    const Resultado r = Executar(cheio);
    EXPECT_EQ(r.codigo, 0) << r.saida;
    EXPECT_NE(r.saida.find("Falha ao salvar"), std::string::npos) << "the disk must fill mid-game:\n"
                                                                  << r.saida;
    EXPECT_EQ(Conferir(arquivo), "") << r.saida;

    // Another program holds the write lock for three seconds while the player buys. It waits for the game
    // to have opened the save (its write-ahead log appears): a slow start must not meet the lock instead.
    fs::remove(arquivo + "-wal");
    fs::remove(arquivo + "-shm");
    Gravar(arquivo, modelo);
    std::thread trava(
        [&]
        {
            for (int i = 0; i < 400 && !fs::exists(arquivo + "-wal"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            sqlite3* outro = nullptr;
            sqlite3_open(arquivo.c_str(), &outro);
            sqlite3_busy_timeout(outro, 5000);
            sqlite3_exec(outro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            std::this_thread::sleep_for(std::chrono::seconds(3));
            sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(outro);
        });
    const Resultado travado = Executar({Jogo(pasta, {"--script", roteiro})});
    trava.join();
    EXPECT_EQ(travado.codigo, 0) << travado.saida;
    EXPECT_EQ(Conferir(arquivo), "") << travado.saida;
    fs::remove_all(pasta);
}
