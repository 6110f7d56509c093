/*
 * Assigns one drawing layer to renderers on the object and below, skipping those inactive or
 * disabled at the call.
 */
#include "game/ui/SortingLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace zunko
{

void SortingLayer::SetSortingLayer()
{
    for (engine::Renderer* r : GetGameObject().GetComponentsInChildren<engine::Renderer>())
        if (r->IsActiveAndEnabled())
            r->SetSortingLayer(layerName);
}

} // namespace zunko
