/*
 * Builds the parental screen: a card with a multiplication, an answer box and a row of five
 * choices. The wording is fixed here, while the two factors, the answer and the choices start as
 * empty texts that a ParentalControl reaches through its fields. Each choice carries a
 * ParentalClick that points back to that one control and holds its own position, so taps on
 * different boxes can be told apart. The card comes before the control's fields are filled, and
 * the control before the choices, because each step needs the address of the one before.
 */
#include "game/scenes/CenaParental.h"

#include "engine/ui/Canvas.h"
#include "game/base/TelaComposer.h"
#include "game/guidance/ParentalClick.h"
#include "game/guidance/ParentalControl.h"
#include "game/scenes/CenaElementos.h"

#include <array>

namespace zunko
{

namespace
{
const std::string caixa = "art/parental/caixa.svg";
constexpr engine::Color marrom{0.353f, 0.227f, 0.161f, 1};
constexpr engine::Color marromClaro{0.55f, 0.42f, 0.34f, 1};

// Wrapping is turned off so that a wide number stays on one line instead of breaking inside its
// narrow box. Callers keep the returned text's address when the control must write to it; the
// signs × and = drop it.
engine::Text& Numero(engine::GameObject& pai, const std::string& nome, const std::string& texto,
                     float tamanho, engine::Vector2 posicao, engine::Vector2 caixaTexto)
{
    engine::Text& t = cena::Texto(pai, nome, texto, tamanho, cena::centro, posicao, caixaTexto, marrom);
    t.bold = true;
    t.wordWrap = false;
    return t;
}
} // namespace

void MontarCenaParental(engine::Scene& scene)
{
    engine::GameObject& controle = scene.CreateObject("Parental");
    controle.AddComponent<TelaComposer>();

    engine::GameObject& canvas = scene.CreateObject("CanvasParental");
    canvas.tag = "MainCanvas";
    canvas.AddComponent<engine::Canvas>().sortOrder = 0;

    // Dims the start screen's picture behind the card and takes every touch that misses the card.
    engine::GameObject& veu = cena::Tela(canvas, "Veu");
    veu.AddComponent<engine::Image>().color = {0.16f, 0.12f, 0.10f, 0.62f};

    engine::GameObject& painel = cena::Elemento(canvas, "Painel", cena::centro, {0, -16}, {1100, 620});
    painel.AddComponent<engine::Image>("art/parental/painel.svg");

    engine::Text& titulo = cena::Texto(painel, "Titulo", "Pergunta para um adulto", 50, cena::centro,
                                       {0, 248}, {820, 80}, cena::branco);
    titulo.bold = true;
    titulo.outlineWidth = 3;
    titulo.outlineColor = marrom;

    cena::Texto(painel, "Instrucao",
                "Para abrir a página da revista na internet, toque no resultado da conta:", 28, cena::centro,
                {0, 150}, {960, 80}, marrom);

    // The problem: a × b = [product], the product box coloured by the judgement.
    auto& control = controle.AddComponent<ParentalControl>();
    control.valorA = &Numero(painel, "ValorA", "", 112, {-330, 40}, {140, 140});
    Numero(painel, "Vezes", "×", 120, {-200, 44}, {100, 140});
    control.valorB = &Numero(painel, "ValorB", "", 112, {-70, 40}, {140, 140});
    Numero(painel, "Igual", "=", 96, {60, 44}, {100, 140});
    engine::GameObject& caixaResposta =
        cena::Elemento(painel, "CaixaResposta", cena::centro, {230, 40}, {190, 160});
    control.fundoResposta = &caixaResposta.AddComponent<engine::Image>(caixa);
    // Unlike the choice boxes below, this one just shows a value, so it is taken out of touch
    // handling.
    caixaResposta.GetComponent<engine::Image>()->raycastTarget = false;
    control.resposta = &Numero(caixaResposta, "Resposta", "", 100, {0, 4}, {190, 150});

    // The five choices, left to right.
    const std::array<const char*, 5> nomes{"OpcaoA", "OpcaoB", "OpcaoC", "OpcaoD", "OpcaoE"};
    std::array<engine::Handle<engine::Text>, 5> opcoes;
    std::array<engine::Handle<engine::Image>, 5> fundos;
    // The index gives both place and identity. The x positions come out as -400, -200, 0, 200 and
    // 400; boxes 170 wide leave gaps of 30.
    for (int i = 0; i < 5; ++i)
    {
        engine::GameObject& opcao =
            cena::Elemento(painel, nomes[static_cast<std::size_t>(i)], cena::centro,
                           {-400.0f + 200.0f * static_cast<float>(i), -140}, {170, 144});
        fundos[static_cast<std::size_t>(i)] = &opcao.AddComponent<engine::Image>(caixa);
        opcoes[static_cast<std::size_t>(i)] = &Numero(opcao, "Numero", "", 80, {0, 4}, {170, 134});
        auto& clique = opcao.AddComponent<ParentalClick>();
        clique.parentalControl = &control;
        // This cast relies on the values of Posicao running from 0 to 4 in the same order as
        // nomes. Reordering either one makes a tap report a different choice from the one touched.
        clique.posicao = static_cast<ParentalClick::Posicao>(i);
    }
    // Text and box of a choice must be taken from the same index, or the control would colour one
    // box while reading another's number.
    control.opcaoA = opcoes[0];
    control.opcaoB = opcoes[1];
    control.opcaoC = opcoes[2];
    control.opcaoD = opcoes[3];
    control.opcaoE = opcoes[4];
    control.fundoA = fundos[0];
    control.fundoB = fundos[1];
    control.fundoC = fundos[2];
    control.fundoD = fundos[3];
    control.fundoE = fundos[4];

    cena::Texto(painel, "Aviso", "Criança: chame um adulto para continuar.", 26, cena::centro, {0, -255},
                {900, 50}, marromClaro);
}

} // namespace zunko
