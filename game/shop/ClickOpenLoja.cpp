#include "game/shop/ClickOpenLoja.h"

#include "game/screens/TelaManager.h"

namespace zunko
{

void ClickOpenLoja::ActionFinishClique()
{
    TelaManager::LoadPopupScene(loja);
    ClickBounce::isBloqueado = false;
}

} // namespace zunko
