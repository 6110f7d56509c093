/*
 * Takes a side-scroller character through walk-in, run and exit, and turns trigger contacts into
 * counters, container calls and notices to an IColisao listener. Update walks it along x and
 * catches it at ground height, while the rise and fall belong to the Rigidbody2D. Jump lifts the
 * body's constraints and landing freezes it again, which is also how IsJumping tells the two
 * apart. The run begins from a delayed routine; the exit begins when SetEstado is given SAI.
 */
#include "game/minigames/Personagem.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/Container.h"
#include "game/minigames/DadosEsporte.h"
#include "game/minigames/IColisao.h"
#include "game/ui/Util.h"

namespace zunko::minigames
{

Personagem* Personagem::Instance()
{
    return DadosEsporte::Get().personagem.Get();
}

IColisao* Personagem::GetIColisao() const
{
    return dynamic_cast<IColisao*>(iColisao.Get());
}

void Personagem::Awake()
{
    DadosEsporte::Get().personagem = this;
}

void Personagem::Start()
{
    rigibody2D = GetGameObject().GetComponent<engine::Rigidbody2D>();
    renderer = GetGameObject().GetComponentInChildren<engine::Renderer>(true);
    if (iniciaComClique)
        CongelaVertical();
    else
        personagemMoving = true;
    yInicio = GetTransform().LocalPosition().y;
    estado = Estados::ENTRA;
}

void Personagem::CongelaVertical()
{
    if (rigibody2D)
    {
        rigibody2D->constraints.freezePositionY = true;
        rigibody2D->SetVelocity({0, 0});
    }
}

bool Personagem::IsJumping() const
{
    return rigibody2D && !rigibody2D->constraints.Any();
}

bool Personagem::EstaNaTela() const
{
    const engine::Camera* camera = engine::Camera::Main();
    return camera && renderer && Util::IsVisible(*camera, *renderer);
}

void Personagem::Update()
{
    if (!personagemMoving)
        return;
    engine::Transform& t = GetTransform();
    // Landing is a height test, not a contact: falling below the start height snaps y back,
    // refills the jumps and stops the fall. While `personagemVoando` is set the counter is not
    // cleared, so `maxCliquesPulo` then limits the flaps of the whole game.
    if (t.LocalPosition().y < yInicio && !personagemVoando)
    {
        contCliques = 0;
        t.SetLocalPosition({t.LocalPosition().x, yInicio});
        CongelaVertical();
    }
    const float dt = engine::Time::DeltaTime();
    if (estado == Estados::ENTRA)
    {
        if (t.LocalPosition().x < xIniciaCorrida)
            t.SetPosition(t.Position() + engine::Vector2{velocidadeAnda * dt, 0});
        else if (!corridaIniciada)
        {
            // Raised before the routine starts, because the state stays ENTRA during the wait and
            // the next frame would start a second one.
            corridaIniciada = true;
            StartRoutine(AguardaIniciarCorrida());
        }
    }
    else if (estado == Estados::SAI)
    {
        // After the wait the character walks until its renderer is out of view, or stops at once
        // if `saiDaTelaNoFinal` is false.
        if (tempoEsperaFinalizaCorrida > 0)
            tempoEsperaFinalizaCorrida -= dt;
        else if (EstaNaTela() && saiDaTelaNoFinal)
            t.SetPosition(t.Position() + engine::Vector2{velocidadeAnda * dt, 0});
        else
            personagemMoving = false;
    }
}

engine::Routine Personagem::AguardaIniciarCorrida()
{
    // The container is still during this wait, so OnTriggerEnter2D ignores contacts until the run
    // starts.
    co_await engine::WaitSeconds{tempoEsperaIniciaCorrida};
    estado = Estados::CORRE;
    if (Container* container = Container::Instance())
        container->SetContainerMoving(true);
}

void Personagem::Jump()
{
    if (iniciaComClique)
        personagemMoving = true;
    // Out of lives, the character lies where it was hit: taps after the end do nothing.
    if (!EstaNaTela() || contCliques >= maxCliquesPulo || quantidadeVidas <= 0)
        return;
    if (IColisao* jogo = GetIColisao())
        jogo->NovaColisao(&GetGameObject(), nullptr, Resposta::NEUTRO);
    if (rigibody2D)
    {
        // Clearing the old velocity makes a second jump in the air as strong as the first. The
        // constraints go before the impulse, since a body frozen in y would not rise.
        rigibody2D->SetVelocity({0, 0});
        rigibody2D->constraints = {};
        rigibody2D->AddForce({0, forcaPulo}, engine::ForceMode2D::IMPULSE);
    }
    ++contCliques;
}

void Personagem::OnTriggerEnter2D(engine::Collider2D& other)
{
    Container* container = Container::Instance();
    engine::GameObject& outro = other.GetGameObject();
    const engine::GameObject* pai = outro.Parent();
    if (!container || !container->ContainerMoving() || !pai)
        return;
    IColisao* jogo = GetIColisao();
    if (pai->name == "FabricaPremios")
    {
        // Starting from 3, the third prize reaches 0 and stops the factories. A start of 0 stops
        // them at the first prize, and a negative start sets no limit.
        if (maxItensArrecadados > 0)
            --maxItensArrecadados;
        if (maxItensArrecadados == 0)
            container->FinalizaFabricacaoDeItens();
        if (jogo)
            jogo->NovaColisao(&GetGameObject(), &outro, Resposta::ACERTO);
        engine::Destroy(&outro);
    }
    else if (pai->name == "FabricaObstaculos" || outro.name == "ColisorChao")
    {
        // Lowered before the notice, so the listener already reads the remaining lives.
        --quantidadeVidas;
        container->HouveColisao();
        if (jogo)
            jogo->NovaColisao(&GetGameObject(), &outro, Resposta::ERRO);
        if (quantidadeVidas == 0)
        {
            CongelaVertical();
            container->SetContainerMoving(false);
        }
        // The obstacle stays in sight but cannot be hit again.
        engine::Destroy(&other);
    }
}

} // namespace zunko::minigames
