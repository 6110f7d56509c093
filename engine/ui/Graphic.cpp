/*
 * Looks up a UI element's rectangle on its own object and ensures the render system is installed
 * on enabling.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

RectTransform* Graphic::GetRectTransform() const
{
    return GetGameObject().GetComponent<RectTransform>();
}

void Graphic::OnEnable()
{
    RenderSystem::EnsureInstalled();
}

} // namespace engine
