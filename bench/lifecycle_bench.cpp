// Births and deaths at the flush: a frame that instantiates 200 copies of a 10-object template and destroys
// the 200 made the frame before, against the same frame without them (200 copies alive in both). Run both
// interleaved, e.g.
//   lifecycle_bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
//                   --benchmark_report_aggregates_only=true
// and compare the medians; the cost per copy is (with − without) / 200.
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int Copies = 200;

/// What a template's part typically holds: handles to other parts (re-pointed in every copy) and a
/// little state that moves each frame.
class Parte : public engine::Behaviour<Parte>
{
public:
    engine::Handle<engine::GameObject> raiz;
    engine::Handle<engine::GameObject> vizinho;
    float fase = 0;
    void Awake() override { fase = 0.5f; }
    void Update() override { fase += engine::Time::DeltaTime(); }
    void OnDestroy() override { fase = 0; }
};

/// Each frame makes `Copies` copies of the template and destroys those of the frame before.
class Fabrica : public engine::Behaviour<Fabrica>
{
public:
    engine::Handle<engine::GameObject> modelo;
    bool ativa = true;
    std::vector<engine::Handle<engine::GameObject>> anteriores;
    void Update() override
    {
        if (!ativa)
            return;
        for (auto& h : anteriores)
            engine::Destroy(h.Get());
        anteriores.clear();
        for (int i = 0; i < Copies; ++i)
            anteriores.emplace_back(&engine::Instantiate(*modelo));
    }
};

/// A template of 10 objects (a root and 9 children in two levels), each with a Parte.
engine::GameObject& Modelo(engine::Scene& scene)
{
    engine::GameObject& raiz = scene.CreateObject("Modelo");
    std::vector<engine::GameObject*> partes{&raiz};
    for (int i = 0; i < 3; ++i)
    {
        engine::GameObject& filho = raiz.CreateChild("Filho");
        partes.push_back(&filho);
        for (int j = 0; j < 2; ++j)
            partes.push_back(&filho.CreateChild("Neto"));
    }
    for (std::size_t i = 0; i < partes.size(); ++i)
    {
        auto& parte = partes[i]->AddComponent<Parte>();
        parte.raiz = &raiz;
        parte.vizinho = partes[(i + 1) % partes.size()];
    }
    return raiz;
}

void Frame(benchmark::State& state, bool withCopies)
{
    engine::testing::HeadlessGame game;
    engine::Scene& scene = game.TestScene();
    engine::GameObject& modelo = Modelo(scene);
    // The same 200 live copies in both: the difference is only births and deaths.
    std::vector<engine::Handle<engine::GameObject>> vivos;
    for (int i = 0; i < Copies; ++i)
        vivos.emplace_back(&engine::Instantiate(modelo));
    auto& fabrica = game.Spawn<Fabrica>();
    fabrica.modelo = &modelo;
    fabrica.ativa = withCopies;
    game.Step(2);
    for (auto _ : state)
        game.Step();
    state.counters["copias_por_quadro"] = withCopies ? Copies : 0;
}

void BM_QuadroSemCopias(benchmark::State& state)
{
    Frame(state, false);
}
void BM_QuadroCom200Copias(benchmark::State& state)
{
    Frame(state, true);
}
BENCHMARK(BM_QuadroSemCopias)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuadroCom200Copias)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
