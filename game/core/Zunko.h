#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/Humor.h"

#include "game/base/Hub.h"
#include <map>
#include <string>
#include <vector>

namespace zunko
{

class ZunkoAudios;

/// What the pet is doing.
enum class Acao
{
    NEUTRO = 0,
    COMENDO = 1,
    CARINHO = 2
};

/// Body animation.
enum class Corpo
{
    NEUTRO = 0,
    ABAIXAR = 1,
    PULO = 2,
    CABECADA = 3
};

/// Eyes.
enum class Olho
{
    ABERTO = 0,
    FECHADO = 1
};

/// Mouth.
enum class Boca
{
    NEUTRO = 0,
    LINGUA = 1,
    COMENDO = 2,
    LATINDO = 3,
    /// Sipping (elixirs and water): no crumbs.
    BEBENDO = 4
};

/// The head picture shown.
enum class Cabeca
{
    FELIZ = 0,
    TRISTE = 1,
    NEGACAO = 2
};

/// The on-screen puppy: turns the needs into a mood, plays its reactions, runs the wash and holds the
/// asleep and dirty flags. Drawn by three animators (body, eyes, mouth) fired by named triggers, plus a head
/// sprite swapped by code.
class Zunko : public engine::Behaviour<Zunko>
{
public:
    /// Trigger of each value, built once.
    static const std::map<Corpo, std::string> triggersCorpo;
    static const std::map<Olho, std::string> triggersOlho;
    static const std::map<Boca, std::string> triggersBoca;

    /// Dirt marks, shown exactly while the pet is dirty.
    std::vector<engine::Handle<engine::GameObject>> sujeiras;
    engine::Handle<engine::Animator> animatorCorpo;
    engine::Handle<engine::Animator> animatorOlho;
    engine::Handle<engine::Animator> animatorBoca;
    /// The head sprite and its three pictures (asset names).
    engine::Handle<engine::SpriteRenderer> cabecaRenderer;
    std::string cabecaFeliz;
    std::string cabecaTriste;
    std::string cabecaNegacao;
    /// Soap foam; its object is shown while soaped.
    engine::Handle<engine::ParticleEmitter> ensaboandoParticles;
    /// Tired eyes, shown while energy is critical.
    engine::Handle<engine::GameObject> olhoCansado;
    /// Thermometer, shown while health is critical.
    engine::Handle<engine::GameObject> termometro;
    /// Hearts, shown while petted.
    engine::Handle<engine::GameObject> coracoes;
    /// The collar, tinted with the collar in use.
    engine::Handle<engine::SpriteRenderer> coleira;
    /// Sparkles around the pet (bursts only); its object's AudioSource chimes with a celebration.
    engine::Handle<engine::ParticleEmitter> brilhos;

    void Awake() override;
    void Start() override;
    /// Hiding the object (asleep) stops its routines, also those started while hidden: what they would have
    /// ended ends at the hiding and again at the showing.
    void OnEnable() override;
    void OnDisable() override;

    // Mood from the needs (a value at or below 20 is critical).
    bool IsSonolento() const;
    bool IsDoente() const;
    bool IsFaminto() const;
    bool IsTristeComplementar() const;
    bool IsTriste() const;
    bool IsNeutro() const;
    bool IsFeliz() const;
    void CheckHumor();
    void CheckEnergia();
    void CheckSaude();
    void CheckAlimentacao() { CheckHumor(); }
    void CheckFelicidade() { CheckHumor(); }
    void SetupInicial();
    Humor GetHumor() const { return currentHumor; }
    void SetHumor(Humor newHumor, bool forceApply);

    // Animation and reactions.
    void SetCorpo(Corpo value);
    void SetOlho(Olho value);
    void SetBoca(Boca value);
    void SetCabeca(Cabeca newCabeca);
    Cabeca GetCabeca() const { return currentCabeca; }
    void SetAcao(Acao newAcao);
    Acao GetAcao() const { return currentAcao; }
    void SetZunkoAbaixado(bool abaixar, bool forceApply);
    void SetCarinho(bool value);
    void Pular();
    void Cabecada();
    void Latir();
    void Negar();
    void LinguaFeliz();
    void PiscaOlho();
    void GemidoNeutro();
    void GemidoTriste();
    void Comer();
    void ResetAcao() { SetAcao(Acao::NEUTRO); }
    /// Fires `trigger` on `animator` and remembers `lembrar` as its last trigger, unconditionally.
    void SetTrigger(engine::Animator* animator, const std::string& trigger, std::string& lembrado,
                    const std::string& lembrar);
    /// Eating for `delay` seconds (the carousel starts it too).
    engine::Routine ComerDelay(float delay);
    /// The same for a drink: sipping instead of chewing.
    engine::Routine BeberDelay(float delay);
    bool IsBebendo() const { return bebendo; }
    /// Just became clean: sparkles, a happy hop, the tongue and a chime.
    void Comemorar();
    /// A burst of `quantos` sparkles around the pet.
    void Brilhar(int quantos);

    // Flags and care.
    bool IsDormindo() const { return dormindo; }
    bool IsSujo() const { return sujo; }
    bool IsEnsaboado() const { return ensaboado; }
    bool IsEnxaguado() const { return enxaguado; }
    /// Puts the pet to sleep or wakes it; sleeping is refused outside the yard.
    void SetDormindo(bool value, bool fast);
    void SetSujo(bool value);
    void Ensaboar();
    void Enxaguar();
    /// Leaving the pet shop unrinsed: clean, but no bonus.
    void CheckSaiuSemEnxaguar();
    void SetCorColeira();
    /// Shows or hides the pet's object.
    void Enable(bool value);

    // Last trigger considered fired on each animator.
    const std::string& CurrentCorpoTrigger() const { return currentCorpoTrigger; }
    const std::string& CurrentBocaTrigger() const { return currentBocaTrigger; }

private:
    engine::Routine ResetCabeca(Cabeca anterior);
    engine::Routine LinguaNormal();
    engine::Routine Limpar(float delay);
    engine::Routine Enxaguar(float delay);
    void TerminaRotinasParadas();
    void FimComer();
    void FimLimpar();
    void FimEnxaguar();
    void MostrarEspuma(bool value);
    void MostrarDormindo(bool value, bool fast);
    static void Mostrar(const engine::Handle<engine::GameObject>& objeto, bool value);

    Humor currentHumor = Humor::NEUTRO;
    Acao currentAcao = Acao::NEUTRO;
    bool dormindo = false;
    bool sujo = false;
    bool limpou = false;
    /// `Limpar` is waiting to take the dirt away.
    bool limpando = false;
    bool ensaboado = false;
    bool enxaguado = true;
    std::string currentCorpoTrigger;
    std::string currentOlhoTrigger;
    std::string currentBocaTrigger;
    std::map<Cabeca, std::string> cabecas;
    Cabeca currentCabeca = Cabeca::FELIZ;
    bool abaixado = false;
    bool carinho = false;
    /// The current COMENDO is a drink.
    bool bebendo = false;
    ZunkoAudios* audios = nullptr;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::Zunko> Zunko()
{
    return Slot<zunko::Zunko>();
}
inline void SetZunko(engine::Handle<zunko::Zunko> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
