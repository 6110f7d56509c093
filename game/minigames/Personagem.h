#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine
{
class Rigidbody2D;
class Renderer;
} // namespace engine

namespace zunko::minigames
{

class IColisao;

/// The pet as a physics character of the side-scrollers: it walks in, waits, then jumps (or flaps) on each
/// tap, lands, and reports every contact with a prize, an obstacle or the ground to its game.
class Personagem : public engine::Behaviour<Personagem>
{
public:
    enum class Estados
    {
        ENTRA = 0,
        CORRE = 1,
        SAI = 2
    };

    /// The one character; nullptr when none lives.
    static Personagem* Instance();

    /// Hits until the game ends.
    int quantidadeVidas = 1;
    /// Upward impulse of a jump (kg·units/s).
    float forcaPulo = 0;
    /// Jumps allowed before landing again.
    int maxCliquesPulo = 1;
    /// Local x at which the walk-in ends.
    float xIniciaCorrida = 0;
    /// Units per second.
    float velocidadeAnda = 0;
    /// Seconds between walk-in and run.
    float tempoEsperaIniciaCorrida = 1;
    /// Seconds before leaving at the end.
    float tempoEsperaFinalizaCorrida = 1;
    /// Prizes to catch before the factories stop.
    int maxItensArrecadados = 0;
    bool saiDaTelaNoFinal = false;
    /// Flying: no ground landing.
    bool personagemVoando = false;
    /// Hover with the vertical position frozen until the first jump, which also starts the character.
    bool iniciaComClique = false;
    /// Ground height: the local y at start.
    float yInicio = 0;

    /// The game told of contacts (a component implementing IColisao); none: contacts still act.
    void SetIColisao(engine::Component* colisao) { iColisao = colisao; }
    IColisao* GetIColisao() const;
    bool PersonagemMoving() const { return personagemMoving; }
    void SetPersonagemMoving(bool value) { personagemMoving = value; }
    void SetEstado(Estados value) { estado = value; }
    Estados GetEstado() const { return estado; }
    int ContCliques() const { return contCliques; }

    void Jump();
    /// In the air: the body has no constraints.
    bool IsJumping() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCloned(const engine::CloneMap&) override
    {
        rigibody2D = nullptr;
        renderer = nullptr;
    }

private:
    engine::Routine AguardaIniciarCorrida();
    bool EstaNaTela() const;
    void CongelaVertical();

    engine::Handle<engine::Component> iColisao;
    /// On this object, found when the character starts.
    engine::Rigidbody2D* rigibody2D = nullptr;
    /// For the view test: on this object or a descendant.
    engine::Renderer* renderer = nullptr;
    int contCliques = 0;
    bool corridaIniciada = false;
    Estados estado = Estados::ENTRA;
    bool personagemMoving = false;
};

} // namespace zunko::minigames
