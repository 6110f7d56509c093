/*
 * Sets the flap game's rules and keeps its score. Start registers the game, fills both score texts
 * and hands the tuning values to the frame and the character; IniciaEsporte sets the frame moving.
 * Until the game ends, Update copies the frame's count of passed obstacles into valorAtual, the
 * value that SalvaNovoValor stores.
 */
#include "game/minigames/FlapDog.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/data/PlacarMoedas.h"
#include "game/minigames/Container.h"
#include "game/minigames/Personagem.h"
#include "game/screens/BotaoManager.h"

namespace zunko::minigames
{

void FlapDog::Start()
{
    if (BotaoManager* botoes = Hub::BotaoManager().Get())
        botoes->SetAsVoltar();
    // Comes before the two score texts, because it reads the record that the second one shows.
    Registra(DataBase::GetObstaculosDesviadosFlap());
    AtualizaPlacarAtual();
    AtualizaPlacarRecorde();
    // Replaces whatever error trigger the scene gave.
    gatilhoErro = "gatilho_sumindo";
    IniciaComponentes();
    if (PlacarMoedas* placar = Hub::Placar().Get())
        placar->ResetValorLocal();
}

void FlapDog::IniciaComponentes()
{
    if (Container* c = container.Get())
    {
        c->velocidadeInicio = velocidadeInicio;
        c->velocidadeMaxima = velocidadeMaxima;
        c->aumentaVelocidade = aumentaVelocidade;
        c->velocidadeColisao = 0;
        c->tempoPenalidade = 0;
        c->distanciaParar = 0;
    }
    if (Personagem* p = personagem.Get())
    {
        p->quantidadeVidas = 1;
        p->forcaPulo = forcaPulo;
        p->maxCliquesPulo = maxCliquesPulo;
        p->xIniciaCorrida = xIniciaCorrida;
        p->velocidadeAnda = velocidadeAnda;
        p->tempoEsperaIniciaCorrida = tempoEsperaIniciaCorrida;
        p->tempoEsperaFinalizaCorrida = 0;
        p->maxItensArrecadados = 99999;
        p->saiDaTelaNoFinal = false;
        p->personagemVoando = true;
        p->iniciaComClique = true;
    }
}

void FlapDog::IniciaEsporte()
{
    // The frame moves once the first tap sets the character moving.
    if (Container* c = container.Get())
        c->SetContainerMoving(true);
}

void FlapDog::AtualizaValorAtual()
{
    const Container* c = container.Get();
    // The text is rewritten only when the count changes, so Start has to show the first value
    // itself.
    if (c && c->ObstaculosDesviados() != valorAtual)
    {
        valorAtual = c->ObstaculosDesviados();
        AtualizaPlacarAtual();
    }
}

void FlapDog::Update()
{
    if (!Terminou())
        AtualizaValorAtual();
}

void FlapDog::AtualizaPlacarAtual()
{
    if (engine::Text* t = obstaculosAtual.Get())
        t->text = std::to_string(valorAtual);
}

void FlapDog::AtualizaPlacarRecorde()
{
    if (engine::Text* t = obstaculosRecorde.Get())
        t->text = std::to_string(valorRecode);
}

void FlapDog::SalvaNovoValor()
{
    // Writes the current score without comparing it with the record, so the caller has to decide
    // whether it is one.
    DataBase::SetObstaculosDesviadosFlap(valorAtual);
}

void FlapDog::OnDestroy()
{
    // While the game is quitting, the hub and its button manager are left alone.
    if (BotaoManager::isQuitting || engine::Engine::Current().IsQuitting())
        return;
    if (BotaoManager* botoes = Hub::BotaoManager().Get())
        botoes->HideAll();
}

} // namespace zunko::minigames
