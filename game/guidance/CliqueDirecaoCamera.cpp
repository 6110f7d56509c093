/*
 * Runs the inherited click handling, then moves the camera towards direcao if a
 * MoveCameraCinematica is found.
 */
#include "game/guidance/CliqueDirecaoCamera.h"

#include "game/guidance/MoveCameraCinematica.h"

namespace zunko
{

void CliqueDirecaoCamera::EventoClique()
{
    SomClique::EventoClique();
    if (MoveCameraCinematica* camera = MoveCameraCinematica::FindMe())
        camera->MoveCamera(direcao);
}

void CliqueDirecaoCamera::ActionFinishClique()
{
    // The flag is static, so this clears it for every object that shares it.
    AbstractCliqueBounce::isBloqueado = false;
}

} // namespace zunko
