/*
 * Deactivates its target when the hop ends, then releases the AbstractCliqueBounce lock, even if
 * the target is gone.
 */
#include "game/ui/CliqueFecha.h"

#include "engine/scene/GameObject.h"

namespace zunko
{

void CliqueFecha::ActionFinishClique()
{
    if (engine::GameObject* objeto = clicado.Get())
        objeto->SetActive(false);
    AbstractCliqueBounce::isBloqueado = false;
}

} // namespace zunko
