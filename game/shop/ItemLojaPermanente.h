#pragma once

#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "game/shop/AbstractItemLojaMono.h"

namespace zunko
{

/// The tile of a doghouse or a collar: its drawing in the cosmetic's colour, name, price and the
/// buy / use button, or the in-use mark.
class ItemLojaPermanente : public engine::Behaviour<ItemLojaPermanente, AbstractItemLojaMono>
{
public:
    engine::Handle<engine::GameObject> iconeCasinha;
    engine::Handle<engine::GameObject> iconeColeira;
    /// The price area; its child "moeda" is the coin icon.
    engine::Handle<engine::GameObject> iconeComprar;
    engine::Handle<engine::GameObject> iconeEmUso;

    void SetConfigItem(CadastroItemLoja& item) override;
    void SetBotaoItem() override;

    void SetItemEmUso();
    void SetItemComprado();
    void SetItemComprar();
    void SetItemInativo();
};

} // namespace zunko
