// The status model's costs: one open tick, the catch-up after a closed period (which must not grow with its
// length), and a full save into the real SQLite store.
#include "engine/core/Time.h"
#include "engine/testing/HeadlessGame.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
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

// A whole frame of the real loop in which the status model ticks, with a happy pet.
void BM_QuadroComTick(benchmark::State& state)
{
    Bancada b;
    engine::Time::SetTimeScale(240);
    int ticks = 0;
    for (auto _ : state)
    {
        b.game.Step();
        if (++ticks % 1000 == 0)
            Restaurar(*b.status, 80, 70, 60, 90);
    }
}
BENCHMARK(BM_QuadroComTick);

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

void BM_StateSave(benchmark::State& state)
{
    Bancada b;
    const bool gravarNoDisco = state.range(0) != 0;
    for (auto _ : state)
    {
        b.status->StateSave();
        if (gravarNoDisco)
            b.game.Store().Commit();
    }
}
BENCHMARK(BM_StateSave)->Arg(0)->Arg(1)->ArgName("commit");

} // namespace

BENCHMARK_MAIN();
