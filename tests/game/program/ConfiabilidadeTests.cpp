// The save through crashes, damaged and hostile files and failing commits, on the real program.
#include "Processo.h"

#include "engine/store/PreferenceStore.h"
#include "game/core/DataBase.h"
#include "game/shop/CadastroItemLoja.h"
#include "game/shop/Item.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    engine::PreferenceStore store(pasta);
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
                                     "Zunko"};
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

    // Learn how long a whole session takes here (sanitizers, a loaded machine), to kill within it.
    const auto inicio = std::chrono::steady_clock::now();
    {
        const std::string pasta = NovaPasta("zunko-medida");
        fs::copy_file(modelo + "/zunkopet.sqlite3", pasta + "/zunkopet.sqlite3");
        ASSERT_TRUE(SemErro(Executar({Jogo(pasta, {"--script", roteiro})})));
        fs::remove_all(pasta);
    }
    const int duracaoMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio)
            .count());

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
