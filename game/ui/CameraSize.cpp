/*
 * Derives the camera's half-height from its aspect ratio. Aplicar records the aspect it used, and
 * Update applies again only when the camera reports another.
 */
#include "game/ui/CameraSize.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace zunko
{

float CameraSize::MeiaAltura(float aspecto) const
{
    // With potencia 4.8 and aspect 1.5 the half-height is 3.2; a floor of 4 raises it to 4, and
    // the half-width grows to 6.
    return std::max(potencia / aspecto, alturaMinima);
}

void CameraSize::Aplicar()
{
    if (auto* camera = GetGameObject().GetComponent<engine::Camera>())
    {
        aspectoAplicado = camera->Aspect();
        camera->orthographicSize = MeiaAltura(aspectoAplicado);
    }
}

void CameraSize::Update()
{
    // Only the aspect is compared, so a changed potencia or alturaMinima needs its own call to
    // Aplicar.
    if (auto* camera = GetGameObject().GetComponent<engine::Camera>();
        camera && camera->Aspect() != aspectoAplicado)
        Aplicar();
}

} // namespace zunko
