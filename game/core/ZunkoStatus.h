#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include "game/base/Hub.h"
#include "game/base/RunValue.h"
#include <string>

namespace zunko
{

class BalaoNotificacao;
class ComponentePainel;

// The needs start full in every run, until the saved state is recovered.
struct NecessidadeEnergia
{
    static constexpr float inicial = 100;
};
struct NecessidadeAlimentacao
{
    static constexpr float inicial = 100;
};
struct NecessidadeSaude
{
    static constexpr float inicial = 100;
};
struct NecessidadeFelicidade
{
    static constexpr float inicial = 100;
};

/// The pet's four needs and its droppings: advanced in ticks while the game is open, replayed for the time
/// it was closed, saved when the game leaves the foreground, and changed by the care actions through the
/// clamped adds. The values are class-wide run data (a new engine starts full); one instance lives in the
/// pet's scene.
class ZunkoStatus : public engine::Behaviour<ZunkoStatus>
{
public:
    /// Seconds of play per tick while the game is open.
    float fatorDeTempoAberto = 4;
    /// Seconds per tick while the game is closed.
    float fatorDeTempoFechado = 32;

    // Needs on a fresh game.
    float initialEnergia = 75;
    float initialAlimentacao = 80;
    float initialSaude = 50;
    float initialFelicidade = 90;

    // Ticks per point (for health: per step).
    int energiaAcordado = 20;
    int energiaDormindo = 3;
    int alimentacaoAcordado = 12;
    int alimentacaoDormindo = 14;
    int saudeAcordado = 35;
    int saudeDormindo = 37;
    int felicidadeAcordado = 28;
    int felicidadeDormindo = 30;

    /// Happiness per stroke.
    int carinhoFelicidade = 8;
    /// Awake ticks until the pet gets dirty.
    int sujoTempo = 135;
    /// Ticks per new dropping.
    int cocoTempo = 150;
    /// Ticks between care-tip checks.
    int educacionalTempo = 150;
    /// Ticks between balloon checks.
    int balaoTempo = 450;
    /// Happiness for finishing a minigame.
    int minigameFelicidade = 15;
    /// Energy a minigame needs: it must be above this (the name says happiness; it is compared with energy).
    int minimoFelicidade = 20;

    // Coins.
    int initialMoedas = 200;
    int carinhoMoedas = 1;
    int ensaboadoMoedas = 1;
    int cocoMoedas = 1;

    /// The tutorial scene, opened as a pop-up while the tutorial is not completed.
    std::string tutorialScene;

    // The status panel's gauges and warning balloons.
    engine::Handle<ComponentePainel> liquidoEnergia;
    engine::Handle<ComponentePainel> liquidoAlimentacao;
    engine::Handle<ComponentePainel> liquidoSaude;
    engine::Handle<ComponentePainel> liquidoFelicidade;
    engine::Handle<BalaoNotificacao> balaoEnergia;
    engine::Handle<BalaoNotificacao> balaoSaude;
    engine::Handle<BalaoNotificacao> balaoFelicidade;
    engine::Handle<BalaoNotificacao> balaoAlimentacao;

    static float GetEnergia() { return energia; }
    static float GetAlimentacao() { return alimentacao; }
    static float GetSaude() { return saude; }
    static float GetFelicidade() { return felicidade; }
    static int GetCoco() { return coco; }

    // Clamped adds: false (and nothing changed) when `value` is 0 or the value already sits at the limit
    // it moves towards. With `setup` the gauge is refreshed and the avatar re-checks its look.
    bool AddEnergia(float value, bool setup);
    bool AddAlimentacao(float value, bool setup);
    bool AddSaude(float value, bool setup);
    bool AddFelicidade(float value, bool setup);
    /// The same clamped add on any value: adds `status` to `value`, kept within 0 to 100.
    static bool AddValue(float status, float& value);

    void CarinhoBonus();
    void EnsaboadoBonus();
    void LimpaCocoBonus();
    /// True when energy is above `minimoFelicidade`; otherwise the pet refuses.
    bool CheckPlayMinigame();
    /// Applies once the cost and reward of the minigame that was just finished.
    void CheckBackFromMinigame();

    /// Makes the pet dirty now.
    void SetSujo();
    void ResetCountSujo() { countSujo = 0; }
    void CheckSujo();
    void CheckDormindo();
    void CheckHumorAnimation();
    void CheckEducacional();
    void CheckBalao();

    /// End of the tutorial: every need full.
    void TutorialCompleted();
    void PainelRefresh();
    void SetPainel(const engine::Handle<ComponentePainel>& painel, float value);

    void StateSave();
    void StateRecovery();
    /// After a failed save was undone: the needs, droppings and counters go back to what the store holds.
    void RecarregaSalvo();
    /// Replays `timeRunning` seconds of closed time.
    void FastUpdate();

    void ScheduleNotifications();
    void CancelNotifications();
    /// Moves a time at night (19:00 to 07:59) to the next 08:00.
    static engine::DateTime AjustaHorario(engine::DateTime dateTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Running state, in ticks unless said (the counters marked saved go to the save).
    /// Seconds accumulated toward the next tick.
    float timeRunning = 0;
    int countEnergia = 0;     // saved
    int countAlimentacao = 0; // saved
    int countSaude = 0;       // saved
    int countFelicidade = 0;  // saved
    int countSujo = 0;        // saved
    int countCoco = 0;        // saved
    /// Cooldown of the mood sounds.
    int countHumor = 0;
    int countEducacional = 0;
    int countBalao = 0;

private:
    struct Salvo
    {
        int counts[6];
        float valores[4];
        int coco;
        bool operator==(const Salvo&) const = default;
    };
    Salvo Atual() const;
    /// The status keys and the checkpoint, without the reminders.
    void GravaEstado();
    /// Before every commit: what moved since the last save joins the same commit as the change that moved
    /// it, so a crash never keeps a care action's cost without its effect.
    void SalvaSeMudou();
    void AddMoedas(int value);
    void MostrarCoco();
    bool PetDormindo() const;
    bool PetSujo() const;

    static constexpr RunValue<float, NecessidadeEnergia> energia{};
    static constexpr RunValue<float, NecessidadeAlimentacao> alimentacao{};
    static constexpr RunValue<float, NecessidadeSaude> saude{};
    static constexpr RunValue<float, NecessidadeFelicidade> felicidade{};
    static constexpr RunValue<int, struct ZunkoStatusCoco> coco{};

    bool sujoAux = false;
    bool dormindoAux = false;
    Salvo ultimoSalvo{};
    bool salvoValido = false;
    int ganchoSalvar = 0;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::ZunkoStatus> ZunkoStatus()
{
    return Slot<zunko::ZunkoStatus>();
}
inline void SetZunkoStatus(engine::Handle<zunko::ZunkoStatus> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
