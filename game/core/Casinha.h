#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// A doghouse's look: the wall takes the doghouse colour in use and the name plate its matching colour.
/// On the yard's doghouse a click puts the pet to sleep.
class Casinha : public engine::Behaviour<Casinha>
{
public:
    engine::Handle<engine::SpriteRenderer> parede;
    engine::Handle<engine::SpriteRenderer> txtZunko;
    /// False on the sleeping doghouse's look, whose clicks belong to the sleeping doghouse.
    bool clicavel = true;

    void SetCorCasinha();
    void SetCorTextoZunko();

    bool HandlesPointer() const override { return clicavel; }
    void OnPointerClick(const engine::PointerEventData& data) override;
};

} // namespace zunko
