/*
 * Runs the multiplication gate as a loop. ParentalSetup draws a problem, Click colours the chosen
 * answer, and Sucesso waits, then either leaves the screen or calls ParentalSetup again.
 * ParentalClick::ClickBlock is shared with the choices: they set it on a click, and this class
 * must release it on each path or no further choice would respond.
 */
#include "game/guidance/ParentalControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Browser.h"
#include "engine/scene/GameObject.h"
#include "game/base/Hub.h"
#include "game/base/TelaManager.h"
#include "game/guidance/ParentalClick.h"
#include "game/screens/BotaoManager.h"
#include "game/ui/ClickURL.h"

#include <string>

namespace zunko
{

namespace
{
void Pinta(const engine::Handle<engine::Image>& imagem, engine::Color cor)
{
    if (engine::Image* i = imagem.Get())
        i->color = cor;
}

void Escreve(const engine::Handle<engine::Text>& texto, int valor)
{
    if (engine::Text* t = texto.Get())
        t->SetText(std::to_string(valor));
}

void Mostra(const engine::Handle<engine::Text>& texto, bool valor)
{
    if (engine::Text* t = texto.Get())
        t->GetGameObject().SetActive(valor);
}
} // namespace

void ParentalControl::Awake()
{
    // The problem is ready as soon as the screen exists, so a tap in its very first frame is judged
    // against a problem that was shown, never against an empty one.
    ParentalClick::ClickBlock = false;
    // The lists come first, since ParentalSetup writes the choices and backgrounds through them.
    PreencheListas();
    ParentalSetup();
}

void ParentalControl::Start()
{
    if (auto botoes = Hub::BotaoManager())
        botoes->SetAsVoltar();
}

void ParentalControl::OnDestroy()
{
    if (BotaoManager::isQuitting)
        return;
    if (auto botoes = Hub::BotaoManager())
        botoes->SetAsHome();
}

void ParentalControl::PreencheListas()
{
    opcoes = {opcaoA, opcaoB, opcaoC, opcaoD, opcaoE};
    fundos = {fundoA, fundoB, fundoC, fundoD, fundoE};
}

void ParentalControl::ParentalSetup()
{
    // Both factors are drawn again together, so every pair whose product fits is equally likely.
    do
    {
        // With the default limits 4 * 4 = 16 is drawn again and 3 * 7 = 21 is kept. At least one
        // product must fit between minValor and maxValor, or the loop does not end.
        a = engine::Random::Range(0, 10);
        b = engine::Random::Range(0, 10);
    } while (a * b < minValor || a * b > maxValor);
    Escreve(valorA, a);
    Escreve(valorB, b);
    Escreve(resposta, a * b);
    Mostra(resposta, false);

    respostaPosicao = engine::Random::Range(0, 5);
    // For 6 * 7 with respostaPosicao 2 the choices read 40, 41, 42, 43, 44, which puts the product
    // at index 2.
    for (int i = 0; i < static_cast<int>(opcoes.size()); ++i)
        Escreve(opcoes[static_cast<std::size_t>(i)], a * b + i - respostaPosicao);

    Pinta(fundoResposta, cinza);
    for (const auto& fundo : fundos)
        Pinta(fundo, cinza);
}

void ParentalControl::Click(int posicao)
{
    if (fundos.empty())
    {
        ParentalClick::ClickBlock = false; // not opened yet: nothing to judge
        return;
    }
    const bool certo = posicao == respostaPosicao;
    // A negative position becomes a huge index here, so the size checks below reject it too.
    const auto indice = static_cast<std::size_t>(posicao);
    // A wrong pick only reddens that choice; the product stays hidden.
    if (certo)
    {
        Mostra(resposta, true);
        Pinta(fundoResposta, verde);
        if (indice < fundos.size())
            Pinta(fundos[indice], verde);
    }
    else if (indice < fundos.size())
    {
        Pinta(fundos[indice], vermelho);
    }
    // Started for right and wrong answers alike, as its end is what releases the click block.
    StartRoutine(Sucesso(certo));
}

engine::Routine ParentalControl::Sucesso(bool sucesso)
{
    co_await engine::WaitSeconds{segundosJulgamento};
    ParentalClick::ClickBlock = false;
    if (!sucesso)
    {
        ParentalSetup();
        co_return;
    }
    const std::string endereco = ClickURL::UrlTrameloHome();
    if (endereco.empty())
        engine::Log::Warning("Nenhum endereço configurado para a revista");
    else
        engine::Browser::OpenUrl(endereco);
    // Goes back even when no address is configured.
    TelaManager::Voltar();
}

} // namespace zunko
