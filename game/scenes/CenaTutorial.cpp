#include "game/scenes/CenaTutorial.h"

#include "engine/ui/Canvas.h"
#include "game/guidance/TutorialManager.h"
#include "game/guidance/TutorialStep.h"
#include "game/scenes/CenaElementos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zunko
{

namespace
{
/// Above the environments' UI and the coin counter, below the message panel and the sleep transition.
constexpr int ordemTutorial = 20;
constexpr float largura = 1280;
constexpr float altura = 720;

using Posicao = PainelMensagem::Posicao;

/// What a step is about, in canvas pixels (origin lower-left, y up): the area left open, as a union of
/// rectangles, and where the arrow's tip points. They follow the layout of the pet's screen; the open areas
/// keep clear of the environment arrows (x 24–144 and 1136–1256, y 300–420) and the top buttons, and the
/// arrows stay below the top message panel (canvas y above 495).
struct Alvo
{
    std::vector<engine::Rect> areas;
    engine::Vector2 ponta;
    /// Degrees, counter-clockwise; 0 points down, 90 right, 180 up, -90 left.
    float rotacao = 0;
};

// Pointing up from below: the panel hides everything above the arrow.
const Alvo setaAmbiente{{{1120, 280, 160, 160}}, {1196, 292}, 180};
const Alvo carrossel{{{0, 0, 480, 250}}, {244, 252}};
const Alvo esponja{{{960, 50, 215, 170}}, {1067, 212}};
// From the right, level with the shower head, so the water falls clear of the arrow.
const Alvo chuveiro{{{755, 450, 230, 240}}, {922, 552}, -90};
const Alvo zunko{{{480, 40, 400, 440}}, {886, 282}, -90};
// The doghouse from its base to its roof, around the left environment arrow.
const Alvo casinha{{{40, 160, 410, 135}, {150, 295, 300, 275}, {40, 425, 110, 145}}, {242, 166}, 180};
const Alvo casinhaDormindo{{{378, 75, 526, 500}}, {852, 262}, -90};
const Alvo caixinha{{{930, 40, 340, 230}}, {1100, 262}};

struct Passo
{
    const Alvo* alvo;
    std::string texto;
    Posicao posicao;
    bool sujarZunko = false;
    bool esconderSeta = false;
};

/// In the order of the care actions that advance the tutorial; the selector's right arrow goes
/// backyard → kitchen → pet shop → backyard.
const std::vector<Passo>& Passos()
{
    static const std::vector<Passo> passos{
        {&setaAmbiente, "Oi! Eu sou o Zunko! Toque na seta para a gente ir até a cozinha.",
         Posicao::SUPERIOR},
        {&carrossel, "Estou com fome! Arraste uma comida da bandeja até\u00A0mim.", Posicao::SUPERIOR, false,
         true},
        {&setaAmbiente, "Que delícia! Agora toque na seta para irmos ao pet\u00A0shop.", Posicao::SUPERIOR},
        {&esponja, "Fiquei sujinho! Arraste a esponja e esfregue em mim.", Posicao::SUPERIOR, true, true},
        {&chuveiro, "Agora segure o chuveiro para tirar a espuma.", Posicao::INFERIOR},
        {&setaAmbiente, "Estou cheiroso! Toque na seta para voltarmos ao quintal.", Posicao::SUPERIOR},
        {&zunko, "Faz carinho em mim? Passe o dedo no meu pelo.", Posicao::SUPERIOR, false, true},
        {&casinha, "Estou com soninho... Toque na minha casinha para eu\u00A0dormir.", Posicao::SUPERIOR},
        {&casinhaDormindo, "Já descansei! Toque na casinha para me acordar.", Posicao::SUPERIOR},
        {&caixinha, "Ops, fiz cocô! Toque na caixinha para limpar.", Posicao::SUPERIOR},
    };
    return passos;
}

bool Dentro(const Alvo& alvo, engine::Vector2 p)
{
    for (const engine::Rect& r : alvo.areas)
        if (p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height)
            return true;
    return false;
}

/// The cut points of every target's edges along one axis, with the screen's edges.
std::vector<float> Cortes(bool horizontal)
{
    std::vector<float> cortes{0, horizontal ? largura : altura};
    for (const Passo& passo : Passos())
        for (const engine::Rect& a : passo.alvo->areas)
        {
            const float inicio = horizontal ? a.x : a.y;
            const float tamanho = horizontal ? a.width : a.height;
            cortes.push_back(std::clamp(inicio, 0.0f, cortes[1]));
            cortes.push_back(std::clamp(inicio + tamanho, 0.0f, cortes[1]));
        }
    std::sort(cortes.begin(), cortes.end());
    cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());
    return cortes;
}

engine::GameObject& MontarSeta(engine::GameObject& canvas, const Alvo& alvo, int indice)
{
    engine::GameObject& seta = canvas.CreateChild("Seta" + std::to_string(indice + 1));
    auto& rect = seta.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.05f}; // the arrow's tip
    rect.anchoredPosition = alvo.ponta;
    rect.sizeDelta = {120, 135};
    seta.GetTransform().SetLocalRotation(alvo.rotacao);
    auto& imagem = seta.AddComponent<engine::Image>("art/ui/seta_tutorial.svg");
    imagem.preserveAspect = true;
    imagem.raycastTarget = false;
    // A gentle bob along the arrow, away from the target and back.
    const float radianos = alvo.rotacao * 3.14159265f / 180;
    const engine::Vector2 recuo{-18 * std::sin(radianos), 18 * std::cos(radianos)};
    auto bob = std::make_shared<engine::AnimationClip>("bob", 0.8f, true);
    bob->Position(
        "",
        {{0, {0, 0}, engine::Ease::EASE_IN_OUT}, {0.4f, recuo, engine::Ease::EASE_IN_OUT}, {0.8f, {0, 0}}});
    seta.AddComponent<engine::Animator>().AddState("bob", bob);
    seta.SetActive(false);
    return seta;
}
} // namespace

void MontarCenaTutorial(engine::Scene& scene)
{
    engine::GameObject& canvas = scene.CreateObject("CanvasTutorial");
    canvas.AddComponent<engine::Canvas>().sortOrder = ordemTutorial;

    engine::GameObject& objeto = scene.CreateObject("Tutorial");
    const auto& passos = Passos();
    std::vector<TutorialStep*> steps;
    for (std::size_t i = 0; i < passos.size(); ++i)
    {
        auto& step = objeto.AddComponent<TutorialStep>();
        step.texto = passos[i].texto;
        step.posicaoDoTexto = passos[i].posicao;
        step.sujarZunko = passos[i].sujarZunko;
        step.esconderSetaAoClicar = passos[i].esconderSeta;
        steps.push_back(&step);
    }
    auto& manager = objeto.AddComponent<TutorialManager>();
    manager.showBloqueios = true;

    // The overlays: a grid cut along every target's edges, so each target is exactly a set of cells.
    const std::vector<float> xs = Cortes(true);
    const std::vector<float> ys = Cortes(false);
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        {
            const engine::Rect celula{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            engine::GameObject& bloqueio = canvas.CreateChild("Bloqueio");
            auto& rect = bloqueio.AddComponent<engine::RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
            rect.anchoredPosition = {celula.x, celula.y};
            rect.sizeDelta = {celula.width, celula.height};
            bloqueio.AddComponent<engine::Image>().color = {0.05f, 0.04f, 0.12f, 0.5f};
            manager.bloqueios.push_back(&bloqueio);
            for (std::size_t k = 0; k < passos.size(); ++k)
                if (Dentro(*passos[k].alvo, celula.Center()))
                    steps[k]->bloqueiosToDisable.push_back(&bloqueio);
        }

    // Arrows after the overlays, so they draw above them.
    for (std::size_t k = 0; k < passos.size(); ++k)
    {
        engine::GameObject& seta = MontarSeta(canvas, *passos[k].alvo, static_cast<int>(k));
        steps[k]->setaToEnable = &seta;
        manager.setas.push_back(&seta);
    }
}

} // namespace zunko
