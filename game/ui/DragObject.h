#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace zunko
{

/// Drags an object under the pointer, keeping the grab point under the finger. Not a component: its owner
/// calls it from its own pointer handlers.
class DragObject
{
public:
    /// `isCamera`: convert the pointer through the main camera (world objects); otherwise the pointer's
    /// pixel position is used as is.
    DragObject(engine::GameObject& objeto, bool isCamera);

    /// Both read the pointer as of this frame.
    void Down();
    void Drag();
    /// With `retorna`, the object goes back to where the press found it.
    void Up(bool retorna);

    engine::Vector2 InicialPos() const { return inicialPos; }

private:
    engine::Vector2 Ponto() const;

    /// The object's world position at press (only its depth matters in 3D; kept for the same steps).
    engine::Vector2 screenPoint;
    engine::Vector2 offset;
    engine::Vector2 inicialPos;
    engine::Handle<engine::GameObject> objeto;
    bool isCamera = false;
};

} // namespace zunko
