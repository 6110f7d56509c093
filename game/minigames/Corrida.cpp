/*
 * Sets up the running game and turns the distance run into its score. Awake loads the record and
 * hands the tuning values to the Container and the Personagem; Update then refreshes the metres
 * until the game ends. Collisions and the payout are handled in EsporteRadical, which calls back
 * AtualizaValorAtual and SalvaNovoValor.
 */
#include "game/minigames/Corrida.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/data/PlacarMoedas.h"
#include "game/minigames/Container.h"
#include "game/minigames/Personagem.h"
#include "game/screens/BotaoManager.h"

#include <cmath>

namespace zunko::minigames
{

void Corrida::Awake()
{
    // Must precede AtualizaRecordeDistancia, which prints the valorRecode stored by this call.
    Registra(DataBase::GetDistanciaPercorridaCorrida());
    AtualizaPlacarDistancia();
    AtualizaRecordeDistancia();
    // The base class fires these animator triggers: the first on a neutral response, the second on
    // an error.
    gatilhoPulo = "gatilho_pulo";
    gatilhoErro = "gatilho_caindo";
    IniciaComponentes();
}

void Corrida::Start()
{
    if (BotaoManager* botoes = Hub::BotaoManager().Get())
        botoes->SetAsVoltar();
    if (PlacarMoedas* placar = Hub::Placar().Get())
        placar->ResetValorLocal();
}

void Corrida::IniciaComponentes()
{
    if (Container* c = container.Get())
    {
        c->velocidadeInicio = velocidadeInicio;
        c->velocidadeMaxima = velocidadeMaxima;
        c->aumentaVelocidade = aumentaVelocidade;
        c->velocidadeColisao = 0;
        // With no penalty time IsTempoPenalidade stays false after a hit, so ControlDown does not
        // block jumps on that account.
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
        p->personagemVoando = false;
        p->iniciaComClique = true;
    }
}

void Corrida::IniciaEsporte()
{
    if (Personagem* p = personagem.Get())
        p->SetPersonagemMoving(true);
}

void Corrida::AtualizaValorAtual()
{
    const Container* c = container.Get();
    if (!c)
        return;
    // A run of 12.9 units scores 12. The label is rewritten only when the whole number changes,
    // not on each frame.
    const int n = static_cast<int>(std::trunc(c->DistanciaPercorrida().x));
    if (n != valorAtual)
    {
        valorAtual = n;
        AtualizaPlacarDistancia();
    }
}

void Corrida::Update()
{
    // The score freezes at the end. AcaoErro takes the last reading itself, after marking the game
    // as over.
    if (!Terminou())
        AtualizaValorAtual();
}

void Corrida::AtualizaPlacarDistancia()
{
    if (engine::Text* t = metrosAtual.Get())
        t->text = TextoMetros(valorAtual);
}

void Corrida::AtualizaRecordeDistancia()
{
    if (engine::Text* t = metrosRecorde.Get())
        t->text = TextoMetros(valorRecode);
}

void Corrida::SalvaNovoValor()
{
    DataBase::SetDistanciaPercorridaCorrida(valorAtual);
}

void Corrida::OnDestroy()
{
    // On shutdown the buttons are left alone; hiding them matters only when the screen is left for
    // another.
    if (BotaoManager::isQuitting || engine::Engine::Current().IsQuitting())
        return;
    if (BotaoManager* botoes = Hub::BotaoManager().Get())
        botoes->HideAll();
}

} // namespace zunko::minigames
