#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/ui/AbreMensagem.h"

#include <string>

namespace engine
{
class GameObject;
class Text;
} // namespace engine

namespace zunko
{

class Personagem;

/// Short banners that slide in, stay a moment and slide away: points, the mascot Calhambu, an unlocked
/// character, a gift, a beaten record, or any panel handed over. Each kind has its own panel and no queue;
/// only the mascot refuses a new message while it is moving or on screen. Offsets are UI pixels, y up.
/// Every routine runs on this component, so a banner whose host goes away never starts its exit.
class Notificacoes : public engine::Behaviour<Notificacoes>, public AbreMensagem
{
public:
    static constexpr const char* SAINDO = "saindo";
    static constexpr const char* ENTRANDO = "entrando";
    static constexpr const char* SEM_ACAO = "semAcao";
    static constexpr int VLR_CALHAMBU_SAINDO = -230;
    static constexpr int VLR_CALHAMBU_ENTRANDO = 230;

    /// Children "Texto" (the character's points) and "PontoNovo" (the change).
    engine::Handle<engine::GameObject> notifPontos;
    /// Child "texto".
    engine::Handle<engine::GameObject> notifCalhambu;
    /// Children "Avatar" and "texto", likewise the record and gift panels.
    engine::Handle<engine::GameObject> notifPersonagem;
    engine::Handle<engine::GameObject> notifRecorde;
    engine::Handle<engine::GameObject> notifPresente;
    /// The panel last handed to NotificacaoObjeto.
    engine::Handle<engine::GameObject> notifGeneric;

    int numPontos = 0;
    int numPontosPersonagem = 0;
    int direcaoCalhambu = 0;

    bool CalhambuAutomatico() const { return calhambuAutomatico; }
    bool AnimandoCalhambu() const { return animandoCalhambu; }
    bool CalhambuNaTela() const { return calhambuNaTela; }
    bool IsAnimado() const { return isAnimado; }

    void Pontos(int numPontosPersonagemValue, int numPontosValue);
    void Calhambu(const std::string& msg, bool automatico)
    {
        Calhambu(msg, automatico, VLR_CALHAMBU_ENTRANDO);
    }
    void Calhambu(const std::string& msg, bool automatico, int valor);
    void TiraCalhambuDaTela() { TiraCalhambuDaTela(VLR_CALHAMBU_SAINDO); }
    void TiraCalhambuDaTela(int valor);
    void PersonagemLiberado(Personagem* personaLiberado);
    void GanhouPresente(Personagem* personagem);
    /// For the current character of the brand configuration.
    void RecordeBatido();
    void NotificacaoObjeto(engine::GameObject* go);

    void LerMensagem(engine::GameObject& go, const std::string& msg) override;
    /// Slides `go` by `dir` along its local y in `time` seconds, tagged `msg`, reporting here.
    void MoveEixoY(engine::GameObject* go, int dir, const std::string& msg, float time);

private:
    engine::Routine RotinaPontos();
    engine::Routine RotinaCalhambu();
    engine::Routine SaiDepois(engine::Handle<engine::GameObject> painel, float espera, int dir, float tempo);
    engine::Routine RotinaGenerica();
    void PreencheAvatar(engine::GameObject& painel, const Personagem& persona, const std::string& texto);

    engine::Handle<engine::Text> pontosPersonagem;
    engine::Handle<engine::Text> pontosNovos;
    bool calhambuAutomatico = false;
    bool animandoCalhambu = false;
    bool calhambuNaTela = false;
    bool isAnimado = false;
};

/// A self-contained banner: slides in by `move`, waits, slides back.
class NotificacoesGenericas : public engine::Behaviour<NotificacoesGenericas>, public AbreMensagem
{
public:
    static constexpr const char* ENTRANDO = "entrando";
    static constexpr const char* SAINDO = "saindo";

    /// Offset of the entry slide (the exit goes back by the same); UI pixels, y up.
    engine::Vector2 move;
    /// Seconds of each slide.
    float tempoAnimacao = 0.4f;
    /// Seconds on screen.
    float aguardaParaSair = 2;

    bool Movimento() const { return movimento; }
    void Notifica();
    void LerMensagem(engine::GameObject& go, const std::string& msg) override;

private:
    engine::Routine Sai(float espera);
    bool movimento = false;
};

} // namespace zunko
