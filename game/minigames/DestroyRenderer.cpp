/*
 * Tracks whether the item's renderer is in the main camera's view and schedules the item's removal
 * after it has been seen and lost.
 */
#include "game/minigames/DestroyRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

namespace zunko::minigames
{

void DestroyRenderer::Update()
{
    if (ligouDestruir)
        return;
    if (!procurouRenderer)
    {
        procurouRenderer = true;
        // Searched once, on the object first and then its children. If nothing is found, later
        // updates do nothing.
        sRenderer = GetGameObject().GetComponent<engine::Renderer>();
        if (!sRenderer)
            sRenderer = GetGameObject().GetComponentInChildren<engine::Renderer>();
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!sRenderer || !camera)
        return;
    const bool visivel = Util::IsVisible(*camera, *sRenderer);
    if (visivel)
        prontoParaDestruir = true;
    else if (prontoParaDestruir)
    {
        // Set before the routine starts so only one removal is scheduled. Returning to view during
        // the pause does not cancel it.
        ligouDestruir = true;
        StartRoutine(Destruir(pausaSegundosDestruir));
    }
}

engine::Routine DestroyRenderer::Destruir(float segundos)
{
    co_await engine::WaitSeconds{segundos};
    engine::Destroy(&GetGameObject());
}

} // namespace zunko::minigames
