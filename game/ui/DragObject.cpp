/*
 * Moves an object with the pointer by keeping a fixed offset between them. Down records the start
 * position and the offset that Drag and Up rely on, so it must be called first.
 */
#include "game/ui/DragObject.h"

#include "engine/input/Input.h"

namespace zunko
{

DragObject::DragObject(engine::GameObject& o, bool camera) : objeto(&o), isCamera(camera) {}

engine::Vector2 DragObject::Ponto() const
{
    const engine::Vector2 pointer = engine::Input::PointerScreenPosition();
    return isCamera ? engine::Input::ScreenToWorld(pointer) : pointer;
}

void DragObject::Down()
{
    if (!objeto)
        return;
    inicialPos = screenPoint = objeto->GetTransform().Position();
    // An object at (2, 1) grabbed at (3, 1) gives (−1, 0); a pointer at (5, 1) then puts it at (4,
    // 1).
    offset = inicialPos - Ponto();
}

void DragObject::Drag()
{
    if (objeto)
        objeto->GetTransform().SetPosition(Ponto() + offset);
}

void DragObject::Up(bool retorna)
{
    if (retorna && objeto)
        objeto->GetTransform().SetPosition(inicialPos);
}

} // namespace zunko
