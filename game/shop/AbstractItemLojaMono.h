#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/data/Item.h"

namespace engine
{
class Text;
}

namespace zunko
{

class BotaoLoja;
class CadastroItemLoja;

/// A shop tile showing one catalogue record.
class AbstractItemLojaMono : public engine::Component
{
public:
    /// The record shown; records live for the whole run.
    CadastroItemLoja* itemCadastro = nullptr;
    engine::Handle<engine::Text> nomeItem;
    /// The price number.
    engine::Handle<engine::Text> preco;
    /// The price label.
    engine::Handle<engine::Text> txtPreco;
    engine::Handle<BotaoLoja> botao;

    virtual void SetConfigItem(CadastroItemLoja& item) = 0;
    /// Makes the button reflect the current balance and selection.
    virtual void SetBotaoItem() = 0;

    /// The record's tile is this object.
    void SetObjetoItem(CadastroItemLoja& item);
    /// The saved coins pay the price.
    bool TenhoDinheiro() const;
    /// Colours the price with the colour of `statusItem`.
    void SetCorItem(Status_Compra statusItem);
};

} // namespace zunko
