#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// Lays the active children of its object out left to right (by their width plus `espaco`), stretches its
/// own width over them and sets the lowest scroll limit of a ScrollRect above it. The first child sits at
/// the content's origin, where ScrollRect's snapping spring is at rest, so a tap never shifts the list; a
/// leading inset belongs to the list's window. Children that leave the visible area of that list fade out,
/// since the UI has no clipping.
class ListaHorizontal : public engine::Behaviour<ListaHorizontal>
{
public:
    /// Reference pixels between two children.
    float espaco = 20;
    /// Reference pixels after the last child.
    float margem = 20;

    void Update() override;
    /// Places the children now.
    void Arrumar();

private:
    void Esmaecer(float visivel);
};

} // namespace zunko
