#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace zunko
{

class SeletorCarrossel;

/// A selector's arrow: a tap moves the selector left or right. Switched off while the screen must not
/// change (a slide, a drag).
class BotaoSeletor : public engine::Behaviour<BotaoSeletor>
{
public:
    engine::Handle<SeletorCarrossel> seletor;
    /// −1 left, +1 right.
    int direcao = 1;
    /// Off: taps are ignored and the arrow is drawn faded.
    bool interactable = true;
    /// Alpha of the arrow's picture while it is off.
    float alphaInativo = 0.5f;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEventData& data) override;
    void SetInteractable(bool value);
};

} // namespace zunko
