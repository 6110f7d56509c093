#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/ui/AbreMensagem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class AudioClip;
class GameObject;
class Text;
} // namespace engine

namespace zunko
{

class ItemCenario;
class MinigameManager;

/// The memory game: bones show in some holes for a moment and are covered; the child digs where they were.
/// A clean turn adds a bone to the next one, a turn with a wrong hole costs a life and takes one away. The
/// game ends after the largest turn or the last life; the pet walks off and the coins are paid.
class Memoria : public engine::Behaviour<Memoria>, public AbreMensagem
{
public:
    /// The screen's game (the last one created), or null.
    static Memoria* Instance();

    /// The pet that walks in and out.
    engine::Handle<engine::GameObject> personagem;
    /// Parent of every hole.
    engine::Handle<engine::GameObject> container;
    int maxVidas = 3;
    /// Bones in the current turn.
    int indiceJogada = 1;
    /// Seconds the bones stay visible.
    float tempoExibicao = 2.5f;
    /// Bounds the largest turn: with N holes the game ends once a turn of N × this / 100 − 1 bones is won.
    int porcentagemDeJogadas = 50;
    /// One life icon per life, in the order they go.
    std::vector<engine::Handle<engine::GameObject>> vidasImages;
    /// The result pop-up (hidden during play) and its two texts: this game's coins and the total.
    engine::Handle<engine::GameObject> popup;
    engine::Handle<engine::Text> moedasAtual;
    engine::Handle<engine::Text> moedasSalvo;
    engine::Handle<MinigameManager> minigameManager;
    /// Turn won; wrong hole; the bones coming up (optional).
    std::shared_ptr<const engine::AudioClip> audioAcerto;
    std::shared_ptr<const engine::AudioClip> audioErro;
    std::shared_ptr<const engine::AudioClip> audioExibe;

    bool IsCliqueBloqueado() const { return isCliqueBloqueado; }
    int ContVidas() const { return contVidas; }
    int ContJogadas() const { return contJogadas; }
    int ValorMoedasAtual() const { return valorMoedasAtual; }
    const std::vector<engine::Handle<ItemCenario>>& Itens() const { return itens; }
    const std::vector<engine::Handle<ItemCenario>>& ItensCorretos() const { return itensCorretos; }
    /// The turn size at which a won turn ends the game: N × porcentagemDeJogadas / 100.
    int LimiteJogadas() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Called when the instruction panel closes: the pet walks in, then the first turn starts.
    void AnimacaoEntrada();
    /// A hole was dug.
    void ValidaClique(ItemCenario& item);
    void CriaJogada();
    void MostraItensCorretos();
    engine::Routine ViraItensCenario(float time);
    engine::Routine FimJogada();
    void NextJogada();
    void PreviousJogada();
    void PerdeVida();
    void AnimacaoSaida();
    engine::Routine AnimaContagemMoedas();
    /// Plays `clip` on the game's own AudioSource.
    void TocaAudio(const std::shared_ptr<const engine::AudioClip>& clip);
    void LerMensagem(engine::GameObject& go, const std::string& msg) override;

private:
    void MovePersonagem(float deslocamento, const std::string& msg);
    void CobreTodos();

    int contVidas = 3;
    int contJogadas = 0;
    bool isCliqueBloqueado = true;
    bool sucessoJogada = true;
    int valorMoedasAtual = 0;
    std::vector<engine::Handle<ItemCenario>> itens;
    std::vector<engine::Handle<ItemCenario>> itensCorretos;
};

} // namespace zunko
