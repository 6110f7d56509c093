/*
 * Moves the frame along x and drives what depends on its progress: the two factories, the count of
 * passed obstacles, the speed and the camera. Update only follows with the camera until
 * containerMoving is set, then advances while the character is moving. HouveColisao starts a
 * penalty that Update counts down, and FinalizaFabricacaoDeItens starts the braking that ends with
 * the character leaving. The position is mirrored in DadosEsporte, so a restarted screen can
 * continue from it.
 */
#include "game/minigames/Container.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/minigames/DadosEsporte.h"
#include "game/minigames/FabricaObjetos.h"
#include "game/minigames/Personagem.h"
#include "game/screens/BotaoRefresh.h"
#include "game/ui/Util.h"

#include <cmath>
#include <limits>

namespace zunko::minigames
{

Container* Container::Instance()
{
    return DadosEsporte::Get().container.Get();
}

engine::Vector2 Container::PosicaoEstatica()
{
    return DadosEsporte::Get().posicaoEstatica;
}

void Container::Awake()
{
    DadosEsporte& dados = DadosEsporte::Get();
    dados.container = this;
    engine::Transform& t = GetTransform();
    if (BotaoRefresh::IsRecomeco())
    {
        // A restart goes on from where the previous game's frame stood.
        const engine::Vector2 deslocamento = dados.posicaoEstatica - t.Position();
        t.SetPosition(dados.posicaoEstatica);
        for (const auto& objeto : cenario)
            if (engine::GameObject* o = objeto.Get())
                o->GetTransform().SetPosition(o->GetTransform().Position() + deslocamento);
    }
    // Read after the restart move, so the distance run starts at 0 in a restarted game too.
    posicaoInicio = t.Position();
    SegueCamera();
}

engine::Vector2 Container::DistanciaPercorrida() const
{
    return GetTransform().Position() - posicaoInicio;
}

void Container::Update()
{
    // Stored before this frame's step, so while running the saved position trails the real one by
    // one step.
    DadosEsporte::Get().posicaoEstatica = GetTransform().Position();
    if (!containerMoving)
    {
        SegueCamera();
        return;
    }
    const Personagem* personagem = Personagem::Instance();
    if (personagem && personagem->PersonagemMoving())
    {
        const float dt = engine::Time::DeltaTime();
        // The penalty speed is set again each frame, which discards the increase added at the end
        // of the previous one. Once the time runs out, a speed below velocidadeInicio jumps
        // straight up to it.
        if (auxTempoPenalidade > 0)
        {
            auxTempoPenalidade -= dt;
            velocidadeAtual = velocidadeColisao;
        }
        else if (velocidadeAtual < velocidadeInicio)
            velocidadeAtual = velocidadeInicio;

        // At 6 units per second and a frame of 0.02 seconds the step is 0.12 units. The same step
        // feeds the factories, so spawning follows distance rather than time.
        const float passo = dt * velocidadeAtual;
        engine::Transform& t = GetTransform();
        t.SetPosition(t.Position() + engine::Vector2{passo, 0});
        VerificaSePassouObstaculo();

        const float xCriar = t.Position().x + distanciaCriar;
        // New obstacles are tracked here for the pass count and for placing prizes; prizes
        // themselves are not tracked.
        if (FabricaObjetos* fabrica = obstaculos.Get())
            if (engine::GameObject* novo = fabrica->AddValorX(passo, xCriar))
                obstaculosCriados.emplace_back(novo);
        if (podeFabricarPremios)
        {
            if (FabricaObjetos* fabrica = premios.Get())
                fabrica->AddValorX(passo, xCriar);
        }
        else if (FabricaObjetos* fabrica = obstaculos.Get(); fabrica && fabrica->ItensVivos() > 0)
            podeFabricarPremios = true; // prizes start on the next frame
        if (reposicionaPremioSeguirObstaculo)
            CentralizaPremioNoCaminhoDosObstaculos();

        // Per frame, not scaled by time: the speed may stand above the top for one frame.
        if (velocidadeAtual < velocidadeMaxima)
            velocidadeAtual += aumentaVelocidade;
        else
            velocidadeAtual = velocidadeMaxima;
    }
    if (finalizouFabricacao)
    {
        if (distanciaParar > 0)
            distanciaParar -= velocidadeAtual;
        else
        {
            // Later updates then take the early return above, so SAI is not set again unless the
            // frame is made to move once more.
            containerMoving = false;
            if (Personagem* p = Personagem::Instance())
                p->SetEstado(Personagem::Estados::SAI);
        }
    }
    // Must come after the move: pontoCamera travels with the frame, and an earlier call would
    // leave the camera one step behind.
    SegueCamera();
}

void Container::VerificaSePassouObstaculo()
{
    const float x = GetTransform().Position().x;
    for (auto it = obstaculosCriados.begin(); it != obstaculosCriados.end();)
    {
        const engine::GameObject* obstaculo = it->Get();
        // One destroyed before it was passed can no longer be passed: forget it.
        if (!obstaculo)
        {
            it = obstaculosCriados.erase(it);
            continue;
        }
        if (obstaculo->GetTransform().Position().x < x)
        {
            ++contObstaculosDesviados;
            // The loop ends right after the erase, so the invalidated iterator is not used. Two
            // obstacles passed in the same frame are counted on successive frames.
            obstaculosCriados.erase(it);
            return;
        }
        ++it;
    }
}

void Container::CentralizaPremioNoCaminhoDosObstaculos()
{
    const FabricaObjetos* fabrica = premios.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (obstaculosCriados.empty() || !fabrica || !camera)
        return;
    for (const auto& filho : fabrica->GetGameObject().Children())
    {
        engine::GameObject& premio = *filho;
        const engine::Renderer* renderer = premio.GetComponentInChildren<engine::Renderer>(true);
        // A prize in view stays put so it does not jump before the player's eyes. One without a
        // renderer counts as out of view and is moved.
        if (renderer && Util::IsVisible(*camera, *renderer))
            continue;
        const engine::GameObject* maisPerto = nullptr;
        float menor = std::numeric_limits<float>::infinity();
        const float xPremio = premio.GetTransform().Position().x;
        for (const auto& handle : obstaculosCriados)
            if (const engine::GameObject* obstaculo = handle.Get())
            {
                // Strictly nearer: the earlier one wins a tie.
                const float d = std::fabs(obstaculo->GetTransform().Position().x - xPremio);
                // For a prize at x 30 and obstacles at 26 and 33 the distances are 4 and 3, so the
                // prize takes the height of the second and keeps its own x.
                if (d < menor)
                {
                    menor = d;
                    maisPerto = obstaculo;
                }
            }
        if (maisPerto)
            premio.GetTransform().SetPosition({xPremio, maisPerto->GetTransform().Position().y});
    }
}

void Container::ControlDown()
{
    if (IsTempoPenalidade())
        return;
    if (Personagem* p = Personagem::Instance())
        p->Jump();
}

void Container::HouveColisao()
{
    // When tempoPenalidade is 0 no penalty runs, and the next moving update lifts the speed back
    // to velocidadeInicio.
    velocidadeAtual = 0;
    auxTempoPenalidade = tempoPenalidade;
}

void Container::FinalizaFabricacaoDeItens()
{
    if (FabricaObjetos* f = obstaculos.Get())
        f->SetFabrica(false);
    if (FabricaObjetos* f = premios.Get())
        f->SetFabrica(false);
    finalizouFabricacao = true;
}

void Container::SegueCamera()
{
    const engine::GameObject* ponto = pontoCamera.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!ponto || !camera)
        return;
    engine::Transform& tc = camera->GetTransform();
    if (!moveuCamera)
    {
        // Saved once, before the first overwrite; saving again later would make OnDestroy restore
        // a position of this frame instead of the original.
        posicaoOriginalCamera = tc.Position();
        moveuCamera = true;
    }
    if (tc.Position() != ponto->GetTransform().Position())
        tc.SetPosition(ponto->GetTransform().Position());
}

void Container::OnDestroy()
{
    // The camera belongs to the persistent scene: the next screen finds it where it was.
    if (moveuCamera)
        if (engine::Camera* camera = engine::Camera::Main())
            camera->GetTransform().SetPosition(posicaoOriginalCamera);
}

void Container::OnApplicationQuit()
{
    DadosEsporte::Get().posicaoEstatica = {};
}

} // namespace zunko::minigames
