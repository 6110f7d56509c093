#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/ui/AbreMensagem.h"

#include "game/base/RunValue.h"
#include <cstdint>
#include <vector>

namespace engine
{
class AudioSource;
}

namespace zunko
{

class ItensSeletor;

// A drag starts over the carousel.
struct ItemMovimentoInAreaCollider
{
    static constexpr bool inicial = true;
};

/// The carousel's draggable picture. A drag makes a copy that trails the finger; on release the copy flies
/// back when it still overlaps the carousel area (some 2D collider) or the pet refuses, and is used up
/// otherwise. The drag runs in the picture's canvas, one reference pixel per unit.
class ItemMovimento : public engine::Behaviour<ItemMovimento>, public AbreMensagem
{
public:
    /// Follow speed of the dragged copy (fraction of the way per second of frame time).
    float speed = 10;
    /// The carousel that decides the drop.
    engine::Handle<ItensSeletor> controller;
    /// Side of the copy's square trigger, in reference pixels.
    float tamanhoColisor = 100;
    /// Seconds of the slide back.
    float tempoRetorno = 0.2f;

    /// The dragged copy overlaps another 2D collider. One flag for every picture: one drag at a time.
    static constexpr RunValue<bool, ItemMovimentoInAreaCollider> inAreaCollider{};

    void Start() override;
    void Update() override;
    void OnDisable() override;
    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    void OnTriggerEnter2D(engine::Collider2D&) override { inAreaCollider = true; }
    void OnTriggerStay2D(engine::Collider2D&) override { inAreaCollider = true; }
    void OnTriggerExit2D(engine::Collider2D&) override { inAreaCollider = false; }

    /// End of a slide back: the copy goes away.
    void LerMensagem(engine::GameObject& go, const std::string& msg) override;
    void PlayaAudioItem(bool isSucesso);

    bool IsMoving() const { return isMoving; }
    engine::Vector2 PosInicio() const { return posInicio; }

private:
    /// The pointer as a local position of the picture (and of its copy, a sibling).
    engine::Vector2 PontoLocal(engine::Vector2 screen) const;
    void SeletoresAmbienteEnable(bool status);
    /// The drop: back to the carousel or used up.
    void Solta();

    /// Last pointer position (window pixels).
    engine::Vector2 posMove;
    engine::Vector2 posInicio;
    engine::Handle<engine::GameObject> gameAux;
    bool isMoving = false;
    /// Released while the copy still trailed the finger: it was put under the finger, and the drop waits
    /// for a physics step to tell its contacts there (the frame of the release is the number kept).
    bool soltando = false;
    std::uint64_t quadroSoltura = 0;
    engine::Handle<engine::AudioSource> audioItem;
    /// Copies still sliding back, removed with the carousel if it hides first.
    std::vector<engine::Handle<engine::GameObject>> voltando;
};

} // namespace zunko
