// One frame of the runner (logic and physics, no drawing) with both factories held at their cap, at 10 m and
// at 10 km from the start: the cost must not grow with the distance run.
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessGame.h"
#include "game/base/DataBase.h"
#include "game/minigames/Container.h"
#include "game/minigames/EsporteRadical.h"
#include "game/minigames/FabricaObjetos.h"
#include "game/minigames/GameClick.h"
#include "game/minigames/Personagem.h"
#include "game/scenes/CenaEsportes.h"

#include <benchmark/benchmark.h>

namespace
{

/// A runner world that has run `metros` from the scene's place, its pet held above
/// every item so the game never ends, and its factories spawning as often as their cap lets them.
class Bancada
{
public:
    explicit Bancada(float metros)
    {
        engine::Time::SetTimeScale(1);
        zunko::DataBase::SetMoedasAppFirstRun(10);
        game.RegisterScene("MundoCorrida", "Bancada/MundoCorrida",
                           [this](engine::Scene& scene)
                           {
                               engine::GameObject& camera = scene.CreateObject("Main Camera");
                               camera.tag = "MainCamera";
                               camera.AddComponent<engine::Camera>().orthographicSize = 2.7f;
                               mundo = zunko::MontarMundoCorrida(scene);
                           });
        game.LoadScene("MundoCorrida");
        for (zunko::minigames::FabricaObjetos* f : {mundo.obstaculos, mundo.premios})
            f->valorMinimoCriarGO = f->valorMaximoCriarGO = 1;
        mundo.personagem->GetTransform().SetLocalPosition({0, 2.0f});
        zunko::minigames::GameClick::SetTutorialFinish(true);
        mundo.jogo->IniciaEsporte();
        // Really run there (walk-in and start pause first), so whatever a long game piles up is piled up.
        game.AdvanceSeconds(3);
        while (mundo.container->DistanciaPercorrida().x < metros)
            game.Step();
    }

    engine::testing::HeadlessGame game;
    zunko::MundoEsporte mundo;
};

void BM_QuadroCorrida(benchmark::State& state)
{
    Bancada b(static_cast<float>(state.range(0)));
    for (auto _ : state)
        b.game.Step();
    if (!b.mundo.container->ContainerMoving())
        state.SkipWithError("the game ended during the benchmark");
    state.counters["obstaculos"] = static_cast<double>(b.mundo.obstaculos->ItensVivos());
    state.counters["premios"] = static_cast<double>(b.mundo.premios->ItensVivos());
    state.counters["x"] = static_cast<double>(b.mundo.container->GetTransform().Position().x);
}
// A fixed number of frames, so the frame runs only about 250 m during a measurement. Compare with
// --benchmark_enable_random_interleaving=true, which interleaves the repetitions of both distances.
BENCHMARK(BM_QuadroCorrida)
    ->Arg(10)
    ->Arg(10000)
    ->Iterations(2000)
    ->Repetitions(9)
    ->MeasureProcessCPUTime()
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
