// The status model's costs: one open tick, the catch-up after a closed period (which must not grow with its
// length); a step of the real pet's screen; the durable save of a pause. Run as
//   status_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//                --benchmark_report_aggregates_only=true
// and read the medians.
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/testing/HeadlessGame.h"
#include "game/base/TelaManager.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/scenes/CenaInicio.h"
#include "game/scenes/CenaZunko.h"
#include "game/scenes/Cenas.h"
#include "tests/game/core/Salvo.h"

#include <benchmark/benchmark.h>

namespace
{

/// The harness (its store, manual clock and reminders) and a pet with a saved game.
class Bancada
{
public:
    Bancada()
    {
        game.Clock().Set(zunko_test::InicioDoRelogio());
        zunko_test::GravarSalvo({.energia = 80, .alimentacao = 70, .saude = 60, .felicidade = 90});
        game.Store().Commit();
        game.Spawn<zunko::Zunko>();
        status = &game.Spawn<zunko::ZunkoStatus>();
        game.Step(); // Start
    }
    ~Bancada() { engine::Time::SetTimeScale(1); }

    engine::testing::HeadlessGame game;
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
    b.game.Step();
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

/// The real pet's screen, opened from the start screen as the play button opens it, on a saved game past the
/// tutorial, drawn into a 1280×720 surface as a headless run draws.
class TelaDoZunko
{
public:
    TelaDoZunko() : game(engine::testing::HeadlessGame::Options{}, zunko::ConfiguracaoDoJogo())
    {
        engine::Time::SetTimeScale(1);
        game.Clock().Set(zunko_test::InicioDoRelogio());
        zunko_test::GravarSalvo({.energia = 80, .alimentacao = 70, .saude = 60, .felicidade = 90});
        game.Store().Commit();
        zunko::RegistrarCenas(game.GetEngine().Catalogue());
        game.GetEngine().LoadNow(zunko::nomeCenaInicio, engine::LoadSceneMode::SINGLE);
        game.Step(3);
        zunko::TelaManager::LoadTela(zunko::caminhoCenaZunko, false);
        game.AdvanceSeconds(3); // the slide in and the first rasters are done
        game.GetEngine().Draw();
    }

    std::unique_ptr<engine::Graphics> graphics = engine::Graphics::CreateHeadless(1280, 720);
    engine::testing::HeadlessGame game;
};

// One logical step of the pet's screen at the real time scale (the status model ticks once in 240 of
// them). Arg 0: steps back to back, caches warm. Arg 1: as in the real loop at 60 frames a second, each step
// follows a drawn frame (the draw is not timed), which leaves the caches cold for it. Goal for 1: 0.5% of a
// 16.7 ms frame, 83 µs.
void BM_QuadroComTick(benchmark::State& state)
{
    TelaDoZunko tela;
    const bool aposDesenho = state.range(0) != 0;
    for (auto _ : state)
    {
        if (aposDesenho)
        {
            state.PauseTiming();
            tela.game.GetEngine().Draw();
            state.ResumeTiming();
        }
        tela.game.Step();
    }
}
BENCHMARK(BM_QuadroComTick)
    ->Arg(0)
    ->ArgName("aposDesenho")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
// A fixed count: the untimed draws would otherwise make the run minutes long.
BENCHMARK(BM_QuadroComTick)
    ->Arg(1)
    ->ArgName("aposDesenho")
    ->Iterations(500)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

void BM_RecuperacaoAposFechado(benchmark::State& state)
{
    Bancada b;
    b.game.Clock().AdvanceSeconds(static_cast<double>(state.range(0)));
    for (auto _ : state)
    {
        b.status->StateRecovery();
        benchmark::DoNotOptimize(zunko::ZunkoStatus::GetEnergia());
    }
}
BENCHMARK(BM_RecuperacaoAposFechado)->Arg(3600)->Arg(10LL * 365 * 86400)->ArgName("segundos");

// The pause of the pet's screen: the status model saves, the reminders are scheduled and the store commits
// at synchronous=FULL (the data on the disk itself), in the harness's folder under the temporary directory
// (a real disk here; on a tmpfs the sync would cost nothing). The resume is not timed. Goal: 2 ms.
void BM_StateSave(benchmark::State& state)
{
    TelaDoZunko tela;
    for (auto _ : state)
    {
        tela.game.Pause();
        state.PauseTiming();
        tela.game.Resume();
        tela.game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StateSave)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
