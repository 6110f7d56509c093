#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace zunko::minigames
{

class FabricaObjetos;

/// The side-scrollers' moving frame: it travels right through the world carrying the character, the ground
/// collider and the camera's place, accelerates, asks the two factories for items ahead of it, counts the
/// obstacles passed and measures the distance run.
class Container : public engine::Behaviour<Container>
{
public:
    /// Spawning happens this far ahead of the frame (units).
    static constexpr float distanciaCriar = 20;

    /// The one frame; nullptr when none lives.
    static Container* Instance();
    /// The frame's position, written every frame; kept across a reload of the screen.
    static engine::Vector2 PosicaoEstatica();

    engine::Handle<FabricaObjetos> obstaculos;
    engine::Handle<FabricaObjetos> premios;
    /// Move prizes out of view to the height of the nearest obstacle.
    bool reposicionaPremioSeguirObstaculo = false;
    /// Units per second; copied from the game.
    float velocidadeInicio = 0;
    float velocidadeMaxima = 0;
    /// Units per second added every frame while below the top (not scaled by time).
    float aumentaVelocidade = 0;
    /// Speed during a penalty.
    float velocidadeColisao = 0;
    /// Seconds of penalty after a hit.
    float tempoPenalidade = 0;
    /// Braking distance after the factories stop.
    float distanciaParar = 0;
    /// Where the main camera stands: a child of the frame. The camera follows it and goes back where it was
    /// when the frame is destroyed.
    engine::Handle<engine::GameObject> pontoCamera;
    /// Scenery laid out around the frame's scene position; moved with the frame when a restart places it
    /// elsewhere, so the backgrounds start in view.
    std::vector<engine::Handle<engine::GameObject>> cenario;

    bool ContainerMoving() const { return containerMoving; }
    void SetContainerMoving(bool value) { containerMoving = value; }
    float VelocidadeAtual() const { return velocidadeAtual; }
    void SetVelocidadeAtual(float value) { velocidadeAtual = value; }
    int ObstaculosDesviados() const { return contObstaculosDesviados; }
    /// The frame's position minus its starting position: x is the distance run.
    engine::Vector2 DistanciaPercorrida() const;
    bool FinalizouFabricacao() const { return finalizouFabricacao; }
    bool PodeFabricarPremios() const { return podeFabricarPremios; }
    const std::vector<engine::Handle<engine::GameObject>>& ObstaculosCriados() const
    {
        return obstaculosCriados;
    }

    /// A tap: the character jumps unless a penalty is running.
    void ControlDown();
    void HouveColisao();
    void FinalizaFabricacaoDeItens();
    bool IsTempoPenalidade() const { return auxTempoPenalidade > 0; }
    /// Counts the first tracked obstacle behind the frame: at most one a frame.
    void VerificaSePassouObstaculo();
    void CentralizaPremioNoCaminhoDosObstaculos();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void SegueCamera();

    bool containerMoving = false;
    float velocidadeAtual = 0;
    float auxTempoPenalidade = 0;
    bool finalizouFabricacao = false;
    bool podeFabricarPremios = false;
    int contObstaculosDesviados = 0;
    /// Spawned and not yet passed, in spawn order.
    std::vector<engine::Handle<engine::GameObject>> obstaculosCriados;
    engine::Vector2 posicaoInicio;
    engine::Vector2 posicaoOriginalCamera;
    bool moveuCamera = false;
};

} // namespace zunko::minigames
