#include "game/scenes/CenaTutorial.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/AmbienteItens.h"
#include "game/core/Banheirinho.h"
#include "game/core/Casinha.h"
#include "game/core/CasinhaDormindo.h"
#include "game/core/Ducha.h"
#include "game/core/Esponja.h"
#include "game/core/Zunko.h"
#include "game/guidance/Holofote.h"
#include "game/guidance/TutorialManager.h"
#include "game/guidance/TutorialStep.h"
#include "game/scenes/CenaElementos.h"

#include <algorithm>
#include <array>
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
constexpr engine::Color corSombra{0.05f, 0.04f, 0.12f, 0.5f};

using Posicao = PainelMensagem::Posicao;

/// What a step is about, in the pixels of the 1280 × 720 design (origin lower-left, y up): the area that
/// answers touches, as a union of rectangles; the spotlight's fully lit area and how far its edge fades;
/// where the arrow's tip points. `ancora` is the point of the screen the target keeps its place to: the
/// middle for the world's objects (the camera always shows the whole 1280 × 720 design around it), a side or
/// corner for the UI's (the carousel and the environment arrows hang from theirs). Neither the open areas nor
/// the lit ones with their edge reach another control: the environment arrows (x 24–144 and 1136–1256, y
/// 300–420 in the design), the gauges (x 450–830, y 605–685), the top buttons and the parents' corner (x
/// 1208–1268, y 12–72); the arrows stay below the top message panel (design y above 495).
struct Alvo
{
    std::vector<engine::Rect> areas;
    engine::Rect foco;
    float pena;
    engine::Vector2 ponta;
    /// Degrees, counter-clockwise; 0 points down, 90 right, 180 up, -90 left.
    float rotacao = 0;
    engine::Vector2 ancora{0.5f, 0.5f};
    /// What the spotlight follows (it lives in the pet's screen, found when the step opens).
    engine::GameObject* (*procurar)() = nullptr;
    /// A control inside the light, kept in a soft shadow.
    engine::Rect sombra{0, 0, 0, 0};
};

engine::GameObject* ObjetoDe(const engine::Component* c)
{
    return c ? &c->GetGameObject() : nullptr;
}
engine::GameObject* Ui(const std::string& caminho)
{
    engine::Scene* cena = engine::SceneManager::GetScene("Backgrounds");
    return cena ? cena->Find(caminho) : nullptr;
}
engine::GameObject* SetaDireita()
{
    return Ui("CanvasAmbientes/AmbienteSeletor/SetaDireita");
}
engine::GameObject* Carrossel()
{
    return Ui("CanvasAmbientes/Carrossel");
}
engine::GameObject* Esponja()
{
    auto itens = Hub::AmbienteItens();
    return itens ? ObjetoDe(itens->sabao.Get()) : nullptr;
}
engine::GameObject* Chuveiro()
{
    auto itens = Hub::AmbienteItens();
    return itens ? ObjetoDe(itens->chuveiro.Get()) : nullptr;
}
engine::GameObject* Pet()
{
    return ObjetoDe(Hub::Zunko().Get());
}
engine::GameObject* CasinhaDoPet()
{
    auto itens = Hub::AmbienteItens();
    return itens ? ObjetoDe(itens->casinhaDoZunko.Get()) : nullptr;
}
engine::GameObject* CasinhaComPet()
{
    return ObjetoDe(Hub::CasinhaDormindo().Get());
}
engine::GameObject* Caixinha()
{
    auto itens = Hub::AmbienteItens();
    return itens ? ObjetoDe(itens->banheirinho.Get()) : nullptr;
}

// Pointing up from below: the panel hides everything above the arrow.
const Alvo setaAmbiente{
    {{1120, 280, 160, 160}}, {1140, 306, 112, 108}, 36, {1196, 292}, 180, {1, 0.5f}, SetaDireita};
const Alvo carrossel{{{0, 0, 480, 250}}, {30, 30, 428, 210}, 40, {244, 252}, 0, {0, 0}, Carrossel};
const Alvo esponja{{{960, 50, 215, 170}}, {988, 72, 156, 136}, 40, {1067, 212}, 0, {0.5f, 0.5f}, Esponja};
// From the right, level with the shower head, so the water falls clear of the arrow. The lit area is the
// head and the foot of the handle, below the energy gauge.
const Alvo chuveiro{{{835, 450, 150, 240}, {755, 450, 230, 155}},
                    {790, 480, 150, 92},
                    34,
                    {922, 552},
                    -90,
                    {0.5f, 0.5f},
                    Chuveiro};
const Alvo zunko{{{480, 40, 400, 440}}, {520, 62, 320, 376}, 40, {886, 282}, -90, {0.5f, 0.5f}, Pet};
// The doghouse from its base to its roof, around the left environment arrow: the arrow, inside the light,
// keeps a soft round shadow.
const Alvo casinha{{{40, 160, 410, 135}, {150, 295, 300, 275}, {40, 425, 110, 145}},
                   {76, 182, 352, 372},
                   44,
                   {242, 166},
                   180,
                   {0.5f, 0.5f},
                   CasinhaDoPet,
                   {-6, 250, 200, 220}};
const Alvo casinhaDormindo{{{378, 75, 526, 500}}, {404, 96, 474, 452}, 44, {852, 262}, -90,
                           {0.5f, 0.5f},          CasinhaComPet};
// Above the parents' corner.
const Alvo caixinha{{{930, 75, 340, 195}}, {975, 84, 250, 130}, 32, {1100, 262}, 0, {0.5f, 0.5f}, Caixinha};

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

/// A cut across the screen: a fraction of the screen's side plus an offset in canvas pixels.
struct Corte
{
    float fracao;
    float deslocamento;
    /// Where it falls on the 1280 × 720 design (to order the cuts and test cells).
    float design;
};

/// The screen's edges and the target's edges along one axis, ordered. The target's edges keep to its anchor,
/// so their order never changes with the screen's size, and they always lie between the screen's edges.
std::vector<Corte> Cortes(const Alvo& alvo, bool horizontal)
{
    const float lado = horizontal ? largura : altura;
    const float fracao = horizontal ? alvo.ancora.x : alvo.ancora.y;
    std::vector<Corte> cortes{{0, 0, 0}, {1, 0, lado}};
    for (const engine::Rect& a : alvo.areas)
        for (float borda : {horizontal ? a.x : a.y, horizontal ? a.x + a.width : a.y + a.height})
            if (borda > 0 && borda < lado)
                cortes.push_back({fracao, borda - fracao * lado, borda});
    std::sort(cortes.begin(), cortes.end(),
              [](const Corte& a, const Corte& b) { return a.design < b.design; });
    cortes.erase(std::unique(cortes.begin(), cortes.end(),
                             [](const Corte& a, const Corte& b) { return a.design == b.design; }),
                 cortes.end());
    return cortes;
}

/// What blocks touches around one target: every cell of its own grid that is not part of the target, each
/// cell stretched between its cuts. Clear: the spotlight draws the dimming.
std::vector<engine::GameObject*> MontarSombra(engine::GameObject& canvas, const Alvo& alvo)
{
    const std::vector<Corte> xs = Cortes(alvo, true);
    const std::vector<Corte> ys = Cortes(alvo, false);
    std::vector<engine::GameObject*> celulas;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        {
            const engine::Vector2 centro{(xs[i].design + xs[i + 1].design) / 2,
                                         (ys[j].design + ys[j + 1].design) / 2};
            if (Dentro(alvo, centro))
                continue;
            engine::GameObject& bloqueio = canvas.CreateChild("Bloqueio");
            auto& rect = bloqueio.AddComponent<engine::RectTransform>();
            rect.anchorMin = {xs[i].fracao, ys[j].fracao};
            rect.anchorMax = {xs[i + 1].fracao, ys[j + 1].fracao};
            rect.pivot = {0, 0};
            rect.anchoredPosition = {xs[i].deslocamento, ys[j].deslocamento};
            rect.sizeDelta = {xs[i + 1].deslocamento - xs[i].deslocamento,
                              ys[j + 1].deslocamento - ys[j].deslocamento};
            bloqueio.AddComponent<engine::Image>().color = {0, 0, 0, 0};
            bloqueio.SetActive(false);
            celulas.push_back(&bloqueio);
        }
    return celulas;
}

engine::GameObject& MontarHolofote(engine::GameObject& canvas, const Alvo& alvo)
{
    engine::GameObject& objeto = cena::Tela(canvas, "Holofote");
    auto& holofote = objeto.AddComponent<Holofote>();
    holofote.foco = alvo.foco;
    holofote.pena = alvo.pena;
    holofote.ancora = alvo.ancora;
    holofote.procurarAlvo = alvo.procurar;
    auto peca = [&](const std::string& nome, const std::string& sprite) -> engine::GameObject&
    {
        engine::GameObject& o = objeto.CreateChild(nome);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {0, 0};
        auto& imagem =
            sprite.empty() ? o.AddComponent<engine::Image>() : o.AddComponent<engine::Image>(sprite);
        if (sprite.empty())
            imagem.color = corSombra;
        imagem.raycastTarget = false;
        return o;
    };
    const std::array<const char*, 8> bordas{
        "canto_baixo_esquerda", "canto_baixo_direita", "canto_cima_esquerda", "canto_cima_direita",
        "borda_baixo",          "borda_cima",          "borda_esquerda",      "borda_direita"};
    for (std::size_t i = 0; i < bordas.size(); ++i)
        holofote.bordas[i] = &peca("Borda", std::string("art/ui/holofote_") + bordas[i] + ".svg");
    for (auto& faixa : holofote.faixas)
        faixa = &peca("Sombra", "");
    if (alvo.sombra.width > 0)
    {
        holofote.sombra = alvo.sombra;
        holofote.manchaSombra = &peca("SombraControle", "art/ui/holofote_sombra.svg");
    }
    objeto.SetActive(false);
    return objeto;
}

engine::GameObject& MontarSeta(engine::GameObject& canvas, const Alvo& alvo, int indice)
{
    engine::GameObject& seta = canvas.CreateChild("Seta" + std::to_string(indice + 1));
    auto& rect = seta.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = alvo.ancora;
    rect.pivot = {0.5f, 0.05f}; // the arrow's tip
    rect.anchoredPosition = {alvo.ponta.x - alvo.ancora.x * largura, alvo.ponta.y - alvo.ancora.y * altura};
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

    // Between steps the whole screen is dimmed and blocked; an open step lifts that and shows the dimming
    // around its own target instead.
    engine::GameObject& tudo = cena::Tela(canvas, "Bloqueio");
    tudo.AddComponent<engine::Image>().color = corSombra;
    manager.bloqueios.push_back(&tudo);
    for (std::size_t k = 0; k < passos.size(); ++k)
    {
        steps[k]->bloqueiosToDisable.push_back(&tudo);
        for (engine::GameObject* celula : MontarSombra(canvas, *passos[k].alvo))
            steps[k]->bloqueiosToEnable.push_back(celula);
        steps[k]->bloqueiosToEnable.push_back(&MontarHolofote(canvas, *passos[k].alvo));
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
