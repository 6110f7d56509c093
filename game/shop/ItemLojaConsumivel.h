#pragma once

#include "engine/scene/Component.h"

#include "game/shop/AbstractItemLojaMono.h"

namespace engine
{
class Image;
}

namespace zunko
{

/// The tile of a food or an elixir: picture, name, description, price, count owned and the buy button.
class ItemLojaConsumivel : public engine::Behaviour<ItemLojaConsumivel, AbstractItemLojaMono>
{
public:
    engine::Handle<engine::Text> descricao;
    /// The count owned.
    engine::Handle<engine::Text> estoque;
    engine::Handle<engine::Image> fundoIcone;
    engine::Handle<engine::Image> imagemIcone;

    void SetConfigItem(CadastroItemLoja& item) override;
    void SetBotaoItem() override;
    void ExibeEstoqueItem();
};

} // namespace zunko
