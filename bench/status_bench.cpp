// The status model's costs: one open tick, the catch-up after a closed period (which must not grow with its
// length), and a full save into the real SQLite store.
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/Notifications.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessGame.h"
#include "game/core/DataBase.h"
#include "game/core/TimeManager.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

/// A store in a fresh temporary folder, a manual clock, the reminders, and a pet with a saved game.
class Bancada
{
public:
    Bancada()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zunko-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        pasta = pattern;
        store = std::make_unique<engine::PreferenceStore>(pasta);
        lembretes = std::make_unique<engine::NotificationService>(*store);
        game = std::make_unique<engine::testing::HeadlessGame>();
        engine::PreferenceStore::SetCurrent(store.get());
        engine::Clock::SetCurrent(&relogio);
        engine::NotificationService::SetCurrent(lembretes.get());

        zunko::DataBase::SetTutorialCompleted();
        zunko::DataBase::SetMoedasAppFirstRun(200);
        zunko::DataBase::SetStatusEnergia(80);
        zunko::DataBase::SetStatusAlimentacao(70);
        zunko::DataBase::SetStatusSaude(60);
        zunko::DataBase::SetStatusFelicidade(90);
        zunko::TimeManager::SetCheckPoint();
        store->Commit();
        game->Spawn<zunko::Zunko>();
        status = &game->Spawn<zunko::ZunkoStatus>();
        game->Step(); // Start
    }
    ~Bancada()
    {
        game.reset();
        engine::NotificationService::SetCurrent(nullptr);
        engine::Clock::SetCurrent(nullptr);
        engine::PreferenceStore::SetCurrent(nullptr);
        lembretes.reset();
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
        engine::Time::SetTimeScale(1);
    }

    std::string pasta;
    engine::ManualClock relogio{engine::DateTime::FromLocal(2024, 3, 12, 12, 0, 0, -3 * 3600)};
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::NotificationService> lembretes;
    std::unique_ptr<engine::testing::HeadlessGame> game;
    zunko::ZunkoStatus* status = nullptr;
};

void Restaurar(zunko::ZunkoStatus& status, float energia, float alimentacao, float saude, float felicidade)
{
    status.AddEnergia(energia - zunko::ZunkoStatus::GetEnergia(), false);
    status.AddAlimentacao(alimentacao - zunko::ZunkoStatus::GetAlimentacao(), false);
    status.AddSaude(saude - zunko::ZunkoStatus::GetSaude(), false);
    status.AddFelicidade(felicidade - zunko::ZunkoStatus::GetFelicidade(), false);
}

// The tick alone: Update with a 4 s frame. The pet's mood is neutral, so no mood sound starts a routine
// that this loop (which does not step the engine) would never finish.
void BM_TickAberto(benchmark::State& state)
{
    Bancada b;
    Restaurar(*b.status, 80, 70, 60, 40);
    b.game->Step();
    engine::Time::SetTimeScale(240); // every Update is exactly one 4 s tick
    int ticks = 0;
    for (auto _ : state)
    {
        b.status->Update();
        if (++ticks % 1000 == 0)
            Restaurar(*b.status, 80, 70, 60, 40); // keep the needs off their limits
    }
}
BENCHMARK(BM_TickAberto);

// A whole frame of the real loop in which the status model ticks, with a happy pet.
void BM_QuadroComTick(benchmark::State& state)
{
    Bancada b;
    engine::Time::SetTimeScale(240);
    int ticks = 0;
    for (auto _ : state)
    {
        b.game->Step();
        if (++ticks % 1000 == 0)
            Restaurar(*b.status, 80, 70, 60, 90);
    }
}
BENCHMARK(BM_QuadroComTick);

void BM_RecuperacaoAposFechado(benchmark::State& state)
{
    Bancada b;
    b.relogio.AdvanceSeconds(static_cast<double>(state.range(0)));
    for (auto _ : state)
    {
        b.status->StateRecovery();
        benchmark::DoNotOptimize(zunko::ZunkoStatus::GetEnergia());
    }
}
BENCHMARK(BM_RecuperacaoAposFechado)->Arg(3600)->Arg(10LL * 365 * 86400)->ArgName("segundos");

void BM_StateSave(benchmark::State& state)
{
    Bancada b;
    const bool gravarNoDisco = state.range(0) != 0;
    for (auto _ : state)
    {
        b.status->StateSave();
        if (gravarNoDisco)
            b.store->Commit();
    }
}
BENCHMARK(BM_StateSave)->Arg(0)->Arg(1)->ArgName("commit");

} // namespace

BENCHMARK_MAIN();
