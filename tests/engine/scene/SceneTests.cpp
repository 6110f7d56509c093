/*
 * Steps small scenes frame by frame without a window and checks when behaviours wake, update,
 * resume routines, get copied and are freed. Many of them write to the shared list Calls(), whose
 * order the tests compare, so it has to be cleared before the part under test. The rule behind
 * most cases is that destruction, scene loads and births asked for during a frame wait for the
 * flush that ends it, while outside a frame a new component wakes at once. Static counters outlive
 * a game, so tests reset them first.
 */
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::testing::HeadlessGame;

namespace
{
// One list for all behaviours and tests in the program, made on the first call. It keeps its
// entries from one test to the next.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// The name is read when a callback runs, so an entry such as "pai.Awake" also proves that the name
// was set before Awake. Update counts instead of writing, which keeps frames out of the list.
class Diario : public engine::Behaviour<Diario>
{
public:
    std::string nome = "d";
    void Awake() override { Calls().push_back(nome + ".Awake"); }
    void OnEnable() override { Calls().push_back(nome + ".OnEnable"); }
    void Start() override { Calls().push_back(nome + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Calls().push_back(nome + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(nome + ".OnDestroy"); }
    int updates = 0;
};

class Contador : public engine::Behaviour<Contador>
{
public:
    int passos = 0;
    // StartRoutine runs Contar up to its first co_await before it returns, so passos is already 1
    // afterwards. The wait and the next frame bring it to 2 and 3.
    void Comecar() { StartRoutine(Contar(2)); }
    engine::Routine Contar(float segundos)
    {
        ++passos; // first step runs at once
        co_await engine::WaitSeconds{segundos};
        ++passos;
        co_await engine::NextFrame{};
        ++passos;
    }
};

class Falha : public engine::Behaviour<Falha>
{
public:
    int updates = 0;
    void Update() override
    {
        // Counted before the throw, so the number shows how often Update was entered, not how
        // often it finished.
        ++updates;
        throw engine::Error("Barra inválida");
    }
};

/// Writes its name at every Update, then does what it was given.
class Passo : public engine::Behaviour<Passo>
{
public:
    std::string nome;
    std::function<void()> acao;
    void Update() override
    {
        Calls().push_back(nome);
        if (acao)
            acao();
    }
};

class SeDestroi : public engine::Behaviour<SeDestroi>
{
public:
    void Update() override
    {
        engine::Destroy(&GetGameObject());
        vivo = true; // still safe to touch ourselves: destruction waits for the end of the frame
    }
    bool vivo = false;
};
} // namespace

TEST(Lifecycle, AwakeAndEnableAtLoadStartBeforeFirstUpdateDestroyChildrenFirst)
{
    Calls().clear();
    HeadlessGame game;
    game.RegisterScene("Cena", "Cenas/Cena",
                       [](engine::Scene& scene)
                       {
                           auto& pai = scene.CreateObject("Pai");
                           // The name is given after AddComponent returns, yet the log expects
                           // "pai.Awake": objects built by a scene's function wake once that
                           // function is done, parent before child.
                           pai.AddComponent<Diario>().nome = "pai";
                           pai.CreateChild("Filho").AddComponent<Diario>().nome = "filho";
                       });
    engine::Scene& scene = game.LoadScene("Cena");
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"pai.Awake", "pai.OnEnable", "filho.Awake", "filho.OnEnable"}));
    Calls().clear();
    game.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"pai.Start", "filho.Start"}));
    Calls().clear();
    // Marking the parent takes the child along. The flush then works from the leaves up, and each
    // component gets OnDisable before OnDestroy, so a child can still reach its parent in both.
    engine::Destroy(scene.Find("Pai"));
    EXPECT_NE(scene.Find("Pai"), nullptr) << "Destroy only marks";
    game.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"filho.OnDisable", "filho.OnDestroy", "pai.OnDisable",
                                                 "pai.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectsGetNoUpdatesAndWakeWhenActivated)
{
    Calls().clear();
    HeadlessGame game;
    auto& d = game.Spawn<Diario>();
    // Switched off before its first frame, so three steps must leave the count at 0; the two after
    // waking give exactly 2.
    d.GetGameObject().SetActive(false);
    game.Step(3);
    EXPECT_EQ(d.updates, 0);
    d.GetGameObject().SetActive(true);
    game.Step(2);
    EXPECT_EQ(d.updates, 2);
}

TEST(Lifecycle, UpdatesFollowTheTreeAsItIsReorderedAndChangesMadeDuringAFrameCountAtOnce)
{
    HeadlessGame game;
    Passo* p[3];
    engine::GameObject* o[3];
    for (int i = 0; i < 3; ++i)
    {
        p[i] = &game.Spawn<Passo>();
        p[i]->nome = std::string(1, static_cast<char>('a' + i));
        o[i] = &p[i]->GetGameObject();
    }
    // Runs one frame and joins the names in the order their updates ran, so "cab" means c, then a,
    // then b. The list is cleared first, or earlier frames would show up too.
    auto passo = [&]
    {
        Calls().clear();
        game.Step();
        std::string ordem;
        for (const auto& c : Calls())
            ordem += c;
        return ordem;
    };
    EXPECT_EQ(passo(), "abc");
    o[2]->SetSiblingIndex(0);
    EXPECT_EQ(passo(), "cab");
    // The order was c, a, b. Making b a child of c moves it ahead of a, as the tree is walked
    // depth first.
    o[1]->SetParent(o[2]);
    EXPECT_EQ(passo(), "cba") << "a child right after its parent";
    p[2]->acao = [&] { p[1]->SetEnabled(false); };
    EXPECT_EQ(passo(), "ca") << "disabled by an earlier Update in the same frame";
    p[2]->acao = nullptr;
    p[1]->SetEnabled(true);
    // Deactivating an object counts at once, just as disabling a component does: a comes after b,
    // so it loses its turn in this same frame.
    p[1]->acao = [&] { o[0]->SetActive(false); };
    EXPECT_EQ(passo(), "cb");
    p[1]->acao = nullptr;
    o[0]->SetActive(true);
    // The action clears itself so that just one copy is made. The copy is also named a and goes to
    // the end of the tree, giving the second a in "cbaa" a frame later.
    p[2]->acao = [&]
    {
        engine::Instantiate(*o[0]);
        p[2]->acao = nullptr;
    };
    EXPECT_EQ(passo(), "cba") << "a copy made during the frame wakes at its end";
    EXPECT_EQ(passo(), "cbaa");
    // The original a is marked while its own turn is still to come, and it keeps that turn. From
    // the next frame on, the one a left is the copy.
    p[2]->acao = [&]
    {
        engine::Destroy(o[0]);
        p[2]->acao = nullptr;
    };
    EXPECT_EQ(passo(), "cbaa") << "an object marked during the frame still runs in it";
    EXPECT_EQ(passo(), "cba");
    // b is a child of c and goes with it, which leaves the copy of a alone.
    engine::Destroy(o[2]);
    EXPECT_EQ(passo(), "a") << "marked before the frame: not updated";
}

TEST(Handles, ReadEmptyOnceTheTargetIsFreed)
{
    HeadlessGame game;
    auto& d = game.Spawn<Diario>();
    engine::Handle<Diario> handle(&d);
    engine::Handle<engine::GameObject> object(&d.GetGameObject());
    // Destroying the component's host here takes the whole object, which is why both handles end
    // up empty after the flush.
    game.Destroy(d);
    EXPECT_TRUE(handle) << "alive until the end of the frame";
    game.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
}

TEST(Routines, FirstStepAtOnceWaitInGameTimeAndStopWhenTimeScaleIsZero)
{
    HeadlessGame game;
    auto& c = game.Spawn<Contador>();
    c.Comecar();
    EXPECT_EQ(c.passos, 1);
    // 1.9 s of the 2 s wait pass, leaving 0.1 s. The five seconds at time scale 0 must not use
    // that up; at 60 frames a second it then takes about 6 steps, give or take one for rounding.
    game.AdvanceSeconds(1.9);
    EXPECT_EQ(c.passos, 1);
    engine::Time::SetTimeScale(0);
    game.AdvanceSeconds(5);
    EXPECT_EQ(c.passos, 1) << "time scale 0 stops game time";
    engine::Time::SetTimeScale(1);
    int frames = 0;
    // The limit of 100 frames turns a routine that never resumes into a failed check instead of an
    // endless loop.
    while (c.passos == 1 && frames < 100)
    {
        game.Step();
        ++frames;
    }
    EXPECT_EQ(c.passos, 2);
    EXPECT_NEAR(frames, 6, 1) << "the 0.1 s left of the wait";
    game.Step();
    // NextFrame resumes in the very next step. That was the routine's last stop, so it ends and is
    // no longer counted as live.
    EXPECT_EQ(c.passos, 3);
    EXPECT_EQ(game.LiveRoutineCount(), 0u);
}

TEST(Routines, StopWhenTheirHostIsDestroyedOrDeactivated)
{
    HeadlessGame game;
    auto& host = game.Spawn<Contador>();
    host.Comecar();
    game.Destroy(host);
    game.AdvanceSeconds(3); // a leaked frame would resume into freed memory here
    EXPECT_EQ(game.LiveRoutineCount(), 0u);

    auto& other = game.Spawn<Contador>();
    other.Comecar();
    // Deactivating ends the routine for good. Waking the object again doesn't resume it, so passos
    // stays at 1 although more than the 2 s wait goes by.
    other.GetGameObject().SetActive(false);
    other.GetGameObject().SetActive(true);
    game.AdvanceSeconds(3);
    EXPECT_EQ(other.passos, 1);
    EXPECT_EQ(game.LiveRoutineCount(), 0u);
}

TEST(Errors, EndOnlyTheCallbackTheyAroseIn)
{
    engine::LogCapture log;
    HeadlessGame game;
    // Spawned first, so it throws before the other's turn in each frame. Both counts reaching 2
    // shows that the error stops neither the rest of that frame nor later calls to the same
    // component.
    auto& falha = game.Spawn<Falha>();
    auto& diario = game.Spawn<Diario>();
    game.Step(2);
    EXPECT_EQ(falha.updates, 2);
    EXPECT_EQ(diario.updates, 2);
    EXPECT_TRUE(log.Contains("Barra inválida"));
}

TEST(Destroy, ACallbackMayDestroyItsOwnHost)
{
    HeadlessGame game;
    auto& s = game.Spawn<SeDestroi>();
    engine::Handle<SeDestroi> h(&s);
    game.Step();
    EXPECT_FALSE(h);
}

TEST(Instantiate, CopiesComponentsAndChildrenAndBringsThemToLife)
{
    Calls().clear();
    HeadlessGame game;
    auto& original = game.Spawn<Diario>();
    original.nome = "modelo";
    original.GetGameObject().CreateChild("Botao").CreateChild("IconeLock");
    // Drops what the original wrote when it was spawned, so the list holds the copy's callbacks
    // alone.
    Calls().clear();
    engine::GameObject& copy = engine::Instantiate(original.GetGameObject());
    ASSERT_NE(copy.GetComponent<Diario>(), nullptr);
    EXPECT_NE(copy.GetComponent<Diario>(), &original);
    EXPECT_EQ(copy.GetComponent<Diario>()->nome, "modelo");
    EXPECT_NE(copy.Find("Botao/IconeLock"), nullptr);
    // Outside a frame the copy wakes inside Instantiate. Its fields are copied before that, or the
    // entries would carry the default name "d".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"modelo.Awake", "modelo.OnEnable"}));
}

/// Holds handles the way game components do, with no OnCloned of its own: members, a list, a base class's.
class Alvos : public engine::Behaviour<Alvos>
{
public:
    engine::Handle<engine::GameObject> filho;
    engine::Handle<Diario> diarioDoNeto;
    engine::Handle<engine::GameObject> raiz;
    engine::Handle<engine::GameObject> fora;
    std::vector<engine::Handle<engine::GameObject>> lista;
};

// Adds a handle one level below Alvos, so copying has to re-point the fields of the base class and
// of the derived class alike.
class AlvosDerivado : public engine::Behaviour<AlvosDerivado, Alvos>
{
public:
    engine::Handle<engine::GameObject> proprio;
};

TEST(Instantiate, EveryHandleIntoTheCopiedHierarchyPointsAtTheCopyWithoutListingIt)
{
    HeadlessGame game;
    engine::GameObject& modelo = game.TestScene().CreateObject("Modelo");
    engine::GameObject& filho = modelo.CreateChild("Filho");
    engine::GameObject& neto = filho.CreateChild("Neto");
    neto.AddComponent<Diario>();
    engine::GameObject& fora = game.TestScene().CreateObject("Fora");
    auto& alvos = filho.AddComponent<AlvosDerivado>();
    // The targets cover the component's own object, a component further down, the root above it
    // and an object outside the tree. In the copy each must lead to its counterpart, except the
    // outside one, which has none and is shared.
    alvos.filho = &filho;
    alvos.diarioDoNeto = neto.GetComponent<Diario>();
    alvos.raiz = &modelo;
    alvos.fora = &fora;
    alvos.lista = {&neto, &fora, &filho};
    alvos.proprio = &neto;

    engine::GameObject& copia = engine::Instantiate(modelo);
    auto* copiados = copia.Find("Filho")->GetComponent<AlvosDerivado>();
    ASSERT_NE(copiados, nullptr);
    engine::GameObject* filhoCopia = copia.Find("Filho");
    engine::GameObject* netoCopia = copia.Find("Filho/Neto");
    EXPECT_EQ(copiados->filho.Get(), filhoCopia);
    EXPECT_EQ(copiados->diarioDoNeto.Get(), netoCopia->GetComponent<Diario>());
    EXPECT_EQ(copiados->raiz.Get(), &copia);
    EXPECT_EQ(copiados->fora.Get(), &fora) << "outside the copy: unchanged";
    // The list keeps its length and order; the two entries inside the tree change and the outside
    // one stays between them.
    EXPECT_EQ(copiados->lista,
              (std::vector<engine::Handle<engine::GameObject>>{netoCopia, &fora, filhoCopia}));
    EXPECT_EQ(copiados->proprio.Get(), netoCopia) << "a field nobody listed";
    // The template keeps its own.
    EXPECT_EQ(alvos.filho.Get(), &filho);
    EXPECT_EQ(alvos.proprio.Get(), &neto);

    // A copy of the copy re-points again; handles made after the copy are left alone.
    engine::Handle<engine::GameObject> depois(filhoCopia);
    engine::GameObject& segunda = engine::Instantiate(copia);
    EXPECT_EQ(segunda.Find("Filho")->GetComponent<AlvosDerivado>()->proprio.Get(),
              segunda.Find("Filho/Neto"));
    EXPECT_EQ(depois.Get(), filhoCopia);
}

/// Destroys the next link of a chain when it is destroyed itself.
class Elo : public engine::Behaviour<Elo>
{
public:
    engine::Handle<engine::GameObject> proximo;
    // Runs inside the flush and marks another object while that flush is still going on. The last
    // link holds an empty handle, and the test expects no log line from it either.
    void OnDestroy() override
    {
        ++Destruidos();
        engine::Destroy(proximo.Get());
    }
    static int& Destruidos()
    {
        static int destruidos = 0;
        return destruidos;
    }
};

TEST(Flush, AChainOfDestroysFromOnDestroyOfAnyDepthEndsInOneFlush)
{
    for (int comprimento : {1, 17, 1000})
    {
        HeadlessGame game;
        Elo::Destruidos() = 0;
        engine::LogCapture log;
        std::vector<engine::Handle<engine::GameObject>> elos;
        // All objects are made before any component, so that link i can point at link i + 1, which
        // must already exist.
        for (int i = 0; i < comprimento; ++i)
            elos.emplace_back(&game.TestScene().CreateObject("Elo"));
        for (int i = 0; i < comprimento; ++i)
            elos[static_cast<std::size_t>(i)]->AddComponent<Elo>().proximo =
                i + 1 < comprimento ? elos[static_cast<std::size_t>(i) + 1]
                                    : engine::Handle<engine::GameObject>();
        // The first link alone is marked from outside. With 17 links, 16 further destroys arise
        // one after another inside the flush, and the single step has to finish them all.
        engine::Destroy(elos.front().Get());
        game.Step();
        EXPECT_EQ(Elo::Destruidos(), comprimento) << comprimento;
        for (auto& elo : elos)
            EXPECT_FALSE(elo) << comprimento;
        EXPECT_TRUE(log.Lines().empty()) << comprimento;
    }
}

/// Makes one more of its own kind every time it wakes.
class Semeia : public engine::Behaviour<Semeia>
{
public:
    // The static flag is shared by all instances and is true while Instantiate runs. It is read
    // before being set, so an Awake nested in another's sees true and records it; the || keeps
    // that record through later calls.
    void Awake() override
    {
        ++Nascidos();
        static bool dentro = false;
        AcordouNoMeioDe() = AcordouNoMeioDe() || dentro;
        dentro = true;
        engine::Instantiate(GetGameObject());
        dentro = false;
    }
    static int& Nascidos()
    {
        static int n = 0;
        return n;
    }
    static bool& AcordouNoMeioDe()
    {
        static bool b = false;
        return b;
    }
};

/// Adds a component from Update and records whether it woke inside that call.
class Acrescenta : public engine::Behaviour<Acrescenta>
{
public:
    void Update() override
    {
        if (feito)
            return;
        feito = true;
        dentro = true;
        GetGameObject().AddComponent<Diario>().nome = "novo";
        dentro = false;
        // A filled list right after AddComponent means that Diario woke inside the call. This
        // relies on the list being empty before the frame and on nobody else writing to it.
        acordadoDentro = !Calls().empty();
    }
    bool feito = false;
    bool dentro = false;
    bool acordadoDentro = false;
};

TEST(Flush, BirthsDuringAFrameComeToLifeAtItsFlushOneGenerationAtATime)
{
    Calls().clear();
    HeadlessGame game;
    auto& acrescenta = game.Spawn<Acrescenta>();
    game.Step();
    EXPECT_FALSE(acrescenta.acordadoDentro) << "no Awake inside another component's Update";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"novo.Awake", "novo.OnEnable"}))
        << "alive by the frame's end";

    // A component that makes its own kind whenever it wakes: one generation per flush, never an endless one.
    Semeia::Nascidos() = 0;
    Semeia::AcordouNoMeioDe() = false;
    // Each copy wakes at the next flush and leaves a new one waiting: 1 after Spawn, 2 after one
    // step, 5 after three more. Waking copies within the same flush would never end.
    game.Spawn<Semeia>(); // outside a frame: wakes at once, its copy waits
    EXPECT_EQ(Semeia::Nascidos(), 1);
    game.Step();
    EXPECT_EQ(Semeia::Nascidos(), 2);
    game.Step(3);
    EXPECT_EQ(Semeia::Nascidos(), 5);
    EXPECT_FALSE(Semeia::AcordouNoMeioDe());
}

TEST(Scenes, SingleLoadReplacesAllButThePersistentSceneAndNotifies)
{
    HeadlessGame game;
    game.RegisterScene("A", "Cenas/A", [](engine::Scene& s) { s.CreateObject("ObjA"); });
    game.RegisterScene("B", "Cenas/B", [](engine::Scene& s) { s.CreateObject("ObjB"); });
    std::vector<std::string> loaded;
    engine::SceneManager::SubscribeLoaded([&](engine::Scene& s, engine::LoadSceneMode)
                                          { loaded.push_back(s.Name()); });
    game.LoadScene("A");
    auto& kept = engine::SceneManager::GetScene("A")->CreateObject("Mantido");
    // Takes the object out of scene A, so it survives when A is unloaded to make room for B.
    engine::SceneManager::DontDestroyOnLoad(kept);
    engine::SceneManager::LoadScene("B", engine::LoadSceneMode::SINGLE);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("A")) << "loads wait for the end of the frame";
    game.Step();
    EXPECT_FALSE(engine::SceneManager::IsLoaded("A"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Path(), "Cenas/B");
    EXPECT_NE(engine::GameObject::FindObject("Mantido"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
    // Unloading goes by path here, while IsLoaded and GetScene above were given the name. It too
    // takes effect at the end of the frame, hence the step.
    engine::SceneManager::UnloadSceneAsync("Cenas/B");
    game.Step();
    EXPECT_EQ(engine::GameObject::FindObject("ObjB"), nullptr);
}

namespace
{
// Counts destructor calls in a static, which can still be read once the engine holding the object
// is gone.
struct EstadoDaPartida
{
    int contador = 0;
    static inline int destruidos = 0;
    ~EstadoDaPartida() { ++destruidos; }
};
} // namespace

TEST(RunData, IsMadeOnFirstUseAndGoesWithItsEngine)
{
    EstadoDaPartida::destruidos = 0;
    {
        HeadlessGame game;
        auto& estado = engine::Engine::Current().RunData<EstadoDaPartida>();
        estado.contador = 7;
        // The same address on the second call shows that the object is made once and then kept, so
        // the 7 stays for as long as this engine does.
        EXPECT_EQ(&engine::Engine::Current().RunData<EstadoDaPartida>(), &estado);
    }
    EXPECT_EQ(EstadoDaPartida::destruidos, 1);
    HeadlessGame again; // a new engine is a new run
    EXPECT_EQ(engine::Engine::Current().RunData<EstadoDaPartida>().contador, 0);
}
