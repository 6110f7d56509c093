/*
 * Forwards a click on a choice to its ParentalControl as an index.
 */
#include "game/guidance/ParentalClick.h"

#include "game/guidance/ParentalControl.h"

namespace zunko
{
void ParentalClick::OnPointerClick(const engine::PointerEventData&)
{
    if (ClickBlock)
        return;
    ParentalControl* controle = parentalControl.Get();
    if (!controle)
        return;
    // Set before the call, because Click itself clears it when it has nothing to judge.
    ClickBlock = true;
    controle->Click(static_cast<int>(posicao));
}

} // namespace zunko
