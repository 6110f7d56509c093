/*
 * Runs banners as a cycle of slides and messages. A public call fills in a panel and starts a
 * slide tagged ENTRANDO; LerMensagem receives the tag, recognises the panel and starts the routine
 * that waits and then slides it out tagged SAINDO. Distances are relative to where the panel
 * stands, so the entry and exit offsets of a panel must cancel out. The mascot keeps state flags
 * that decide whether it may enter or leave. NotificacoesGenericas runs the same cycle for the
 * object it sits on.
 */
#include "game/brand/Notificacoes.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/brand/ConfigTramelo.h"
#include "game/ui/AnimeGO.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <cstdlib>

namespace zunko
{

namespace
{
engine::Text* Texto(engine::GameObject* painel, const char* filho)
{
    engine::GameObject* objeto = painel ? painel->Find(filho) : nullptr;
    return objeto ? objeto->GetComponent<engine::Text>() : nullptr;
}
} // namespace

void Notificacoes::MoveEixoY(engine::GameObject* go, int dir, const std::string& msg, float time)
{
    // Without an object no slide starts, so no message comes back and no exit routine follows.
    if (!go)
        return;
    // The target is taken from the current position, not from a stored resting place: a panel at y
    // 45 moved by -90 stops at -45, and only a later +90 brings it back to 45.
    engine::Vector2 alvo = go->GetTransform().LocalPosition();
    alvo.y += static_cast<float>(dir);
    StartRoutine(AnimeGO::MoveObject(go, alvo, time, msg, this));
}

void Notificacoes::Pontos(int numPontosPersonagemValue, int numPontosValue)
{
    // Kept in members because RotinaPontos starts later, from the ENTRANDO message, and takes no
    // arguments.
    numPontosPersonagem = numPontosPersonagemValue;
    numPontos = numPontosValue;
    engine::GameObject* painel = notifPontos.Get();
    pontosPersonagem = Texto(painel, "Texto");
    pontosNovos = Texto(painel, "PontoNovo");
    if (auto* t = pontosPersonagem.Get())
        t->text = std::to_string(numPontosPersonagem);
    // The sign is written separately from the absolute value: 5 gives "+5" and -5 gives "-5".
    if (auto* t = pontosNovos.Get())
        t->text = std::string(numPontos > 0 ? "+" : "-").append(std::to_string(std::abs(numPontos)));
    MoveEixoY(painel, -90, ENTRANDO, 0.2f);
}

engine::Routine Notificacoes::RotinaPontos()
{
    engine::Text* novo = pontosNovos.Get();
    if (novo)
    {
        StartRoutine(AnimeGO::FadeTo(novo, 1, 0.5f));
        // LerMensagem has no branch for SEM_ACAO, so this slide starts nothing further; line it up
        // with the -80 at the end of the routine, which puts the text back.
        MoveEixoY(&novo->GetGameObject(), 80, SEM_ACAO, 0.6f);
    }
    if (numPontos > 0)
    {
        // Cuts the gain to the room left below the cap before the count-up starts. With a cap of
        // 100, 95 points and a gain of 10, the gain becomes 5; a character already at the cap gets
        // 0.
        if (numPontosPersonagem + numPontos >= ConfigTramelo::MAX_PONTOS)
            numPontos = std::max(0, ConfigTramelo::MAX_PONTOS - numPontosPersonagem);
        if (auto* t = pontosPersonagem.Get())
            StartRoutine(AnimeGO::NumberTo(t, numPontosPersonagem, numPontos, 0.5f));
    }
    co_await engine::WaitSeconds{0.5f};
    // Fetched from the handle again after each wait, because the text may have gone away while the
    // routine was suspended.
    if (auto* t = pontosNovos.Get())
        StartRoutine(AnimeGO::FadeTo(t, 0, 0.5f));
    // A loss is written in one step, not counted down, and stops at zero: 3 points with a change
    // of -5 show 0.
    if (numPontos < 0)
    {
        numPontosPersonagem = std::max(0, numPontosPersonagem + numPontos);
        if (auto* t = pontosPersonagem.Get())
            t->text = std::to_string(numPontosPersonagem);
    }
    co_await engine::WaitSeconds{1.5f};
    MoveEixoY(notifPontos.Get(), 90, SAINDO, 0.3f);
    if (auto* t = pontosNovos.Get())
        MoveEixoY(&t->GetGameObject(), -80, SEM_ACAO, 0.1f);
}

void Notificacoes::Calhambu(const std::string& msg, bool automatico, int valor)
{
    // Refusing here keeps a second relative slide from starting before the first one is undone,
    // which would leave the mascot at the wrong height.
    if (animandoCalhambu || calhambuNaTela)
        return;
    animandoCalhambu = true;
    direcaoCalhambu = valor;
    calhambuAutomatico = automatico;
    if (auto* t = Texto(notifCalhambu.Get(), "texto"))
        t->text = msg;
    MoveEixoY(notifCalhambu.Get(), valor, ENTRANDO, 0.7f);
}

engine::Routine Notificacoes::RotinaCalhambu()
{
    calhambuNaTela = true;
    // An automatic mascot stays on screen until TiraCalhambuDaTela is called, so the moving flag
    // is cleared here to let that call through. Otherwise the flag stays set during the three
    // seconds and the exit, and TiraCalhambuDaTela is refused.
    if (calhambuAutomatico)
    {
        animandoCalhambu = false;
        co_return;
    }
    co_await engine::WaitSeconds{3};
    MoveEixoY(notifCalhambu.Get(), -direcaoCalhambu, SAINDO, 0.7f);
}

void Notificacoes::TiraCalhambuDaTela(int valor)
{
    // Acts only on an automatic mascot that has finished entering; the timed kind leaves through
    // RotinaCalhambu, and a second exit would push it too far.
    if (animandoCalhambu || !calhambuNaTela || !calhambuAutomatico)
        return;
    direcaoCalhambu = valor;
    animandoCalhambu = true;
    MoveEixoY(notifCalhambu.Get(), valor, SAINDO, 0.7f);
}

void Notificacoes::PreencheAvatar(engine::GameObject& painel, const Personagem& persona,
                                  const std::string& texto)
{
    if (engine::GameObject* avatar = painel.Find("Avatar"))
        if (auto* imagem = avatar->GetComponent<engine::Image>())
            imagem->sprite = persona.Avatar();
    if (auto* t = Texto(&painel, "texto"))
        t->text = texto;
    // The matching +125 is in LerMensagem, which starts SaiDepois for the three panels filled
    // here; change both together.
    MoveEixoY(&painel, -125, ENTRANDO, 0.4f);
}

void Notificacoes::PersonagemLiberado(Personagem* personaLiberado)
{
    ConfigTramelo& config = ConfigTramelo::NaoHaConfiguracao();
    // Checked before the panel is looked up, so a null character throws even when there is no
    // panel to show.
    if (!personaLiberado)
        throw engine::Error("Nenhum personagem foi liberado");
    if (engine::GameObject* painel = notifPersonagem.Get())
        PreencheAvatar(*painel, *personaLiberado,
                       "Você desbloqueou " + std::string(config.IsGarota(personaLiberado) ? "a" : "o") + " " +
                           personaLiberado->Nome() + "!");
}

void Notificacoes::GanhouPresente(Personagem* personagem)
{
    if (!personagem)
        throw engine::Error("Nenhum personagem ganhou o presente");
    if (engine::GameObject* painel = notifPresente.Get())
        PreencheAvatar(*painel, *personagem,
                       Util::GetNomeTratadoPersonagem(personagem->Nome()) + " acaba de ganhar um presente!");
}

void Notificacoes::RecordeBatido()
{
    Personagem* atual = ConfigTramelo::NaoHaConfiguracao().GetPersonagem();
    if (!atual)
        throw engine::Error("Nenhum personagem foi escolhido");
    if (engine::GameObject* painel = notifRecorde.Get())
        PreencheAvatar(*painel, *atual, "Você bateu seu recorde!");
}

void Notificacoes::NotificacaoObjeto(engine::GameObject* go)
{
    // Stored before the slide starts, since LerMensagem recognises this panel only by comparing it
    // with notifGeneric.
    notifGeneric = go;
    MoveEixoY(go, -125, ENTRANDO, 0.2f);
}

// Takes a handle because the panel may go away during the wait; MoveEixoY then receives null and
// does nothing.
engine::Routine Notificacoes::SaiDepois(engine::Handle<engine::GameObject> painel, float espera, int dir,
                                        float tempo)
{
    co_await engine::WaitSeconds{espera};
    MoveEixoY(painel.Get(), dir, SAINDO, tempo);
}

engine::Routine Notificacoes::RotinaGenerica()
{
    // Set once the panel has arrived, not when NotificacaoObjeto is called, and cleared by the
    // SAINDO message.
    isAnimado = true;
    co_await engine::WaitSeconds{2};
    // The panel in use now: a second call in between moved the banner over to its own panel.
    MoveEixoY(notifGeneric.Get(), 125, SAINDO, 0.3f);
}

void Notificacoes::LerMensagem(engine::GameObject& go, const std::string& msg)
{
    const bool entrando = msg == ENTRANDO;
    const bool saindo = msg == SAINDO;
    // The panel's identity picks the branch and the tag picks the step. The generic panel is
    // tested last, so a fixed panel handed to NotificacaoObjeto follows its own kind's routine.
    if (notifPontos == &go)
    {
        if (entrando)
            StartRoutine(RotinaPontos());
    }
    else if (notifCalhambu == &go)
    {
        if (entrando)
            StartRoutine(RotinaCalhambu());
        else if (saindo)
            animandoCalhambu = calhambuNaTela = false;
    }
    else if (notifPersonagem == &go || notifRecorde == &go || notifPresente == &go)
    {
        if (entrando)
            StartRoutine(SaiDepois(engine::Handle<engine::GameObject>(&go), 2, 125, 0.4f));
    }
    else if (notifGeneric == &go)
    {
        if (entrando)
            StartRoutine(RotinaGenerica());
        else if (saindo)
            isAnimado = false;
    }
}

void NotificacoesGenericas::Notifica()
{
    // Stays true through the entry, the wait and the exit, until LerMensagem receives SAINDO.
    movimento = true;
    engine::GameObject& objeto = GetGameObject();
    const engine::Vector2 aqui = objeto.GetTransform().LocalPosition();
    StartRoutine(
        AnimeGO::MoveObject(&objeto, {aqui.x + move.x, aqui.y + move.y}, tempoAnimacao, ENTRANDO, this));
}

engine::Routine NotificacoesGenericas::Sai(float espera)
{
    co_await engine::WaitSeconds{espera};
    engine::GameObject& objeto = GetGameObject();
    // The position is read again after the wait and the same offset subtracted: with a move of (0,
    // -125), a banner that went from y 300 to 175 returns to 300.
    const engine::Vector2 aqui = objeto.GetTransform().LocalPosition();
    StartRoutine(
        AnimeGO::MoveObject(&objeto, {aqui.x - move.x, aqui.y - move.y}, tempoAnimacao, SAINDO, this));
}

void NotificacoesGenericas::LerMensagem(engine::GameObject&, const std::string& msg)
{
    if (msg == ENTRANDO)
        StartRoutine(Sai(aguardaParaSair));
    else if (msg == SAINDO)
        movimento = false;
}

} // namespace zunko
