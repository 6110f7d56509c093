/*
 * Holds what the shop tiles have in common: the link between record and tile, the price check and
 * the price colour. The concrete tiles fill in their widgets and call these helpers from
 * SetBotaoItem.
 */
#include "game/shop/AbstractItemLojaMono.h"

#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/data/CadastroItemLoja.h"
#include "game/data/EventosInventario.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/shop/BotaoLoja.h"

namespace zunko
{

void AbstractItemLojaMono::SetObjetoItem(CadastroItemLoja& item)
{
    item.ItemMono(&GetGameObject());
    // The tile of the record (the first on its object) follows a change of selection made elsewhere.
    Eventos::Assina<SelecaoMudou>(*this,
                                  [this](SelecaoMudou& e)
                                  {
                                      // A record remembers its object, not the component, so both
                                      // are compared: tiles of other records ignore the event, and
                                      // so does a second tile component on the same object.
                                      engine::GameObject& tile = GetGameObject();
                                      if (e.item && e.item->ItemMono() == &tile &&
                                          tile.GetComponent<AbstractItemLojaMono>() == this)
                                          SetBotaoItem();
                                  });
}

bool AbstractItemLojaMono::TenhoDinheiro() const
{
    // A balance equal to the price is enough: 50 coins buy an item of 50. A tile without a record
    // can't be paid for.
    return itemCadastro && DataBase::GetMoedas() >= itemCadastro->Valor();
}

void AbstractItemLojaMono::SetCorItem(Status_Compra statusItem)
{
    const engine::Color cor = Hub::Resources()->GetCorStatusItem(statusItem);
    if (auto* t = txtPreco.Get())
        t->color = cor;
    if (auto* t = preco.Get())
        t->color = cor;
}

} // namespace zunko
