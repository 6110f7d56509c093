/*
 * Opens the screen in telaDestino when the click finishes, lifting the click block first.
 */
#include "game/screens/ClickNextTela.h"

#include "game/base/TelaManager.h"

namespace zunko
{

void ClickNextTela::ActionFinishClique()
{
    ClickBounce::isBloqueado = false;
    TelaManager::LoadTela(telaDestino, false);
}

} // namespace zunko
