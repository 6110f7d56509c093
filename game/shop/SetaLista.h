#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace zunko
{

class ScrollRect;

/// An arrow at one end of the shop's list: shown only while more of the list lies that way, hopping gently
/// toward it; a tap sends the list that way by about a row of tiles.
class SetaLista : public engine::Behaviour<SetaLista>
{
public:
    engine::Handle<ScrollRect> lista;
    /// -1: the left end (earlier tiles), 1: the right end.
    int direcao = 1;
    /// Reference pixels a tap scrolls.
    float distancia = 780;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void Update() override;

    /// Showing (more of the list lies that way).
    bool Visivel() const { return visivel; }

private:
    bool visivel = false;
    float fase = 0;
};

} // namespace zunko
