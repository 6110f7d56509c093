#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// Lays the active children of its object out left to right (by their width plus `espaco`), stretches its
/// own width over them and sets the lowest scroll limit of a ScrollRect above it. Children that leave the
/// visible area of that list fade out, since the UI has no clipping.
class ListaHorizontal : public engine::Behaviour<ListaHorizontal>
{
public:
    /// Reference pixels between two children.
    float espaco = 20;
    /// Reference pixels before the first child and after the last.
    float margem = 20;

    void Update() override;
    /// Places the children now.
    void Arrumar();

private:
    void Esmaecer(float visivel);
};

} // namespace zunko
