#include "game/shop/ItemMovimento.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Hub.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/screens/AmbienteManager.h"
#include "game/shop/ItensSeletor.h"
#include "game/ui/AnimeGO.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace zunko
{

void ItemMovimento::Start()
{
    audioItem = GetGameObject().GetComponent<engine::AudioSource>();
    posMove = GetTransform().Position();
    posInicio = GetTransform().LocalPosition();
}

void ItemMovimento::OnDisable()
{
    // A drop still waiting for its contacts is judged now, on what is known.
    if (soltando)
    {
        soltando = false;
        Solta();
    }
    // A hidden carousel stops the slides back; their copies must not wait for it to return. Switched off
    // alone (an empty bag) the slides go on and end their copies themselves.
    if (!GetGameObject().ActiveInHierarchy())
    {
        for (auto& copia : voltando)
            if (copia)
                engine::Destroy(copia.Get());
        voltando.clear();
    }
    if (gameAux && isMoving)
    {
        engine::Destroy(gameAux.Get());
        isMoving = false;
        soltando = false;
        SeletoresAmbienteEnable(true);
    }
}

void ItemMovimento::SeletoresAmbienteEnable(bool status)
{
    if (auto manager = Hub::AmbienteManager())
        manager->SeletoresAmbienteEnable(status);
}

engine::Vector2 ItemMovimento::PontoLocal(engine::Vector2 screen) const
{
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas)
        return screen;
    // The picture's pivot at rest, on the canvas: the copy's local position is an offset from it.
    const engine::Vector2 repouso =
        canvas->ScreenToCanvas(rect->LocalToScreen().Apply(posInicio - GetTransform().LocalPosition()));
    return posInicio + (canvas->ScreenToCanvas(screen) - repouso);
}

void ItemMovimento::OnBeginDrag(const engine::PointerEventData& data)
{
    if (isMoving)
        return;
    isMoving = true;
    SeletoresAmbienteEnable(false);
    posMove = data.screenPosition;
    engine::GameObject& copia = engine::Instantiate(GetGameObject(), GetGameObject().Parent());
    copia.SetAsLastSibling();
    // Only the picture under the finger takes presses; a copy flying back must not start a drag itself.
    if (auto* imagem = copia.GetComponent<engine::Image>())
        imagem->raycastTarget = false;
    // The copy's own component stays on: it hears the copy's trigger contacts.
    if (auto* movimento = copia.GetComponent<ItemMovimento>())
        movimento->isMoving = false;
    auto& corpo = copia.AddComponent<engine::Rigidbody2D>();
    corpo.mass = 0;
    corpo.bodyType = engine::RigidbodyType2D::KINEMATIC;
    auto& colisor = copia.AddComponent<engine::BoxCollider2D>();
    colisor.size = {tamanhoColisor, tamanhoColisor};
    colisor.isTrigger = true;
    gameAux = &copia;
    inAreaCollider = true;
}

void ItemMovimento::OnDrag(const engine::PointerEventData& data)
{
    if (!isMoving || !gameAux)
        return;
    posMove = data.screenPosition;
    engine::Transform& t = gameAux->GetTransform();
    const float fator = std::clamp(speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    t.SetLocalPosition(engine::Vector2::Lerp(t.LocalPosition(), PontoLocal(posMove), fator));
}

void ItemMovimento::OnEndDrag(const engine::PointerEventData&)
{
    if (!isMoving || soltando)
        return;
    // A quick drag ends before the trailing copy catches up: released over the pet, it would still lie
    // over the carousel and fly back. Such a copy is put where the finger let go and judged there once
    // physics has seen it: overlapping the carousel area there, it says so again (trigger stay) within two
    // steps, while one that jumped clear may never have touched it in physics, so no exit would come.
    if (gameAux && inAreaCollider)
    {
        engine::Transform& t = gameAux->GetTransform();
        const engine::Vector2 alvo = PontoLocal(posMove);
        if (engine::Vector2::Distance(alvo, t.LocalPosition()) > 2)
        {
            t.SetLocalPosition(alvo);
            inAreaCollider = false;
            soltando = true;
            quadroSoltura = engine::Time::FrameCount();
            return;
        }
    }
    Solta();
}

void ItemMovimento::Update()
{
    // Input comes before physics in a frame; a copy made this frame meets physics only the next.
    if (soltando && engine::Time::FrameCount() > quadroSoltura + 1)
    {
        soltando = false;
        Solta();
    }
}

void ItemMovimento::Solta()
{
    isMoving = false;
    auto seletor = controller;
    // The feeding rule is only asked when the copy left the carousel area.
    if (inAreaCollider || !seletor || !seletor->ItemNoZunko())
    {
        if (gameAux)
        {
            voltando.push_back(gameAux);
            StartRoutine(AnimeGO::MoveObject(gameAux.Get(), posInicio, tempoRetorno, "Falhou", this));
        }
        PlayaAudioItem(false);
    }
    else
    {
        if (gameAux)
            engine::Destroy(gameAux.Get());
        PlayaAudioItem(true);
    }
    gameAux.Reset();
    SeletoresAmbienteEnable(true);
}

void ItemMovimento::LerMensagem(engine::GameObject& go, const std::string& /*msg*/)
{
    voltando.erase(std::remove_if(voltando.begin(), voltando.end(),
                                  [&go](const engine::Handle<engine::GameObject>& h)
                                  { return !h || h.Get() == &go; }),
                   voltando.end());
    engine::Destroy(&go);
}

void ItemMovimento::PlayaAudioItem(bool isSucesso)
{
    auto resources = Hub::Resources();
    if (!audioItem || !resources)
        return;
    audioItem->clip = resources->GetAudioArrastoItem(isSucesso);
    Util::PlayAudioSource(*audioItem);
}

} // namespace zunko
