/*
 * Looks up a graphic's layout on its own object at each call, caching no pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

RectTransform* Graphic::GetRectTransform() const
{
    return GetGameObject().GetComponent<RectTransform>();
}

} // namespace engine
