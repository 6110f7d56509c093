#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/base/Minigame.h"
#include "game/minigames/IColisao.h"

#include <memory>
#include <string>

namespace engine
{
class Animator;
class AudioSource;
class Text;
} // namespace engine

namespace zunko
{
class MinigameManager;
}

namespace zunko::minigames
{

class Container;
class Personagem;

/// The side-scrolling game: turns the character's reports into coins, sounds and animation triggers, ends
/// the game on a hit, pays out and keeps the record. Corrida and FlapDog fill in the rest.
class EsporteRadical : public engine::Component, public IColisao
{
public:
    /// Index of the character's jump sound source.
    static constexpr int audio_pulo = 0;
    /// Index of the character's hit sound source.
    static constexpr int audio_obstaculo = 1;

    /// Units per second.
    float velocidadeInicio = 0;
    float velocidadeMaxima = 0;
    /// Units per second added every frame while below the top.
    float aumentaVelocidade = 0;
    /// Upward impulse of a jump.
    float forcaPulo = 0;
    int maxCliquesPulo = 2;
    float xIniciaCorrida = 0;
    /// Units per second.
    float velocidadeAnda = 0;
    /// Seconds.
    float tempoEsperaIniciaCorrida = 1;

    /// Scene wiring: the frame and the character of this screen.
    engine::Handle<Container> container;
    engine::Handle<Personagem> personagem;
    engine::Handle<engine::Animator> animatorPersonagem;
    /// Coin effect spawned where a prize is caught (kept inactive in the scene).
    engine::Handle<engine::GameObject> templateBonusMoeda;
    /// Seconds the coin effect lives.
    float duracaoBonusMoeda = 1;
    /// The result pop-up: its first AudioSource plays when it opens, its second during the count.
    engine::Handle<engine::GameObject> popup;
    engine::Handle<engine::Text> moedasAtual;
    engine::Handle<engine::Text> moedasSalvo;
    /// The screen's manager, which stores that the game was played to its end; without one (a bare world in
    /// the tests) the game stores it itself.
    engine::Handle<MinigameManager> minigameManager;
    /// Played on the game's own AudioSource when a record is beaten.
    std::shared_ptr<const engine::AudioClip> somNovoRecorde;

    int valorMoedasAtual = 0;
    int valorMoedasSalvo = 0;
    int valorAtual = 0;
    int valorRecode = 0;
    /// Animation triggers; empty means none.
    std::string gatilhoPulo;
    std::string gatilhoErro;

    void NovaColisao(engine::GameObject* go1, engine::GameObject* go2, Resposta resposta) override;
    virtual void SalvaNovoValor() = 0;
    virtual void IniciaComponentes() = 0;
    virtual void IniciaEsporte() = 0;
    virtual Minigame GetMinigame() const = 0;

    /// The game ended: the failing hit happened.
    bool Terminou() const { return terminou; }

protected:
    EsporteRadical() = default;
    EsporteRadical(const EsporteRadical&) = default;

    /// Brings `valorAtual` up to date with the frame; the hit calls it too, so the score is the one of the
    /// step in which the game ended.
    virtual void AtualizaValorAtual() = 0;
    static void ExecutaAnimacaoValida(engine::Animator* animator, const std::string& gatilho);
    void TocaSomPersonagem(engine::GameObject& go, int indice);
    void TocaSom(const std::shared_ptr<const engine::AudioClip>& clip);
    /// Registers as the character's game, reads the coin total and the record.
    void Registra(int recorde);

private:
    void AcaoAcerto(engine::GameObject* go1, engine::GameObject* go2);
    void AcaoErro(engine::GameObject* go1, engine::GameObject* go2);
    void AcaoNeutro(engine::GameObject* go1);
    engine::Routine AnimaContagemMoedas();
    void MinigameCompleted();

    bool terminou = false;
};

} // namespace zunko::minigames
