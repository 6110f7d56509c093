/*
 * Opens the configured pop-up scene, then releases the shared click lock.
 */
#include "game/shop/ClickOpenLoja.h"

#include "game/base/TelaManager.h"

namespace zunko
{

void ClickOpenLoja::ActionFinishClique()
{
    TelaManager::LoadPopupScene(loja);
    ClickBounce::isBloqueado = false;
}

} // namespace zunko
