#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace zunko
{

/// The parental gate: a multiplication of two one-digit factors that an adult answers by picking the
/// product among five consecutive numbers. A right answer opens the magazine's page and goes back one
/// screen; a wrong one shows a new problem. Each judgement holds the choices for 2 s.
class ParentalControl : public engine::Behaviour<ParentalControl>
{
public:
    engine::Handle<engine::Text> valorA;
    engine::Handle<engine::Text> valorB;
    /// The product; hidden until the right choice is picked.
    engine::Handle<engine::Text> resposta;
    engine::Handle<engine::Text> opcaoA, opcaoB, opcaoC, opcaoD, opcaoE;
    engine::Handle<engine::Image> fundoA, fundoB, fundoC, fundoD, fundoE;
    engine::Handle<engine::Image> fundoResposta;

    int minValor = 20;
    int maxValor = 81;
    /// Index (0–4) of the right choice.
    int respostaPosicao = 0;

    /// The choices and their backgrounds, A … E; filled when the gate opens.
    std::vector<engine::Handle<engine::Text>> opcoes;
    std::vector<engine::Handle<engine::Image>> fundos;

    static constexpr engine::Color cinza = engine::Color::FromBytes(212, 212, 214, 255);
    static constexpr engine::Color verde = engine::Color::FromBytes(118, 214, 52, 255);
    static constexpr engine::Color vermelho = engine::Color::FromBytes(223, 38, 38, 255);

    /// Seconds a judgement shows its colours before the page opens or a new problem comes.
    static constexpr float segundosJulgamento = 2;

    /// Opening the gate: the lists and a first problem. The choices' click block is cleared here, so a
    /// gate left during a judgement never locks the next one.
    void Awake() override;
    /// The navigation shows the back button.
    void Start() override;
    /// Leaving the gate (unless the game is quitting): the home button again.
    void OnDestroy() override;

    /// A new problem.
    void ParentalSetup();
    /// Judges choice `posicao` (0–4).
    void Click(int posicao);
    /// Ends a judgement after the pause: opens the page and goes back, or makes a new problem.
    engine::Routine Sucesso(bool sucesso);

    /// The factors of the problem shown.
    int A() const { return a; }
    int B() const { return b; }

private:
    void PreencheListas();

    int a = 0;
    int b = 0;
};

} // namespace zunko
