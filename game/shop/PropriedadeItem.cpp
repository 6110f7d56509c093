/*
 * Tints the linked image with the given colour; an empty handle changes nothing.
 */
#include "game/shop/PropriedadeItem.h"

#include "engine/ui/Image.h"

namespace zunko
{

void PropriedadeItem::SetCorItemPermanente(engine::Color corItem)
{
    if (auto* imagem = imagePropriedade.Get())
        imagem->color = corItem;
}

} // namespace zunko
