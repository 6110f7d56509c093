/*
 * Fills a consumable's tile from its record and keeps the count and the button up to date.
 * SetConfigItem runs first, since it stores the record that the other two methods read; they can
 * then be called alone after a change of stock or balance. The Hub's resources must be present for
 * the colours and the sprite.
 */
#include "game/shop/ItemLojaConsumivel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Hub.h"
#include "game/data/CadastroItemLoja.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/shop/BotaoLoja.h"

#include <cctype>

namespace zunko
{

void ItemLojaConsumivel::SetConfigItem(CadastroItemLoja& item)
{
    itemCadastro = &item;
    auto resources = Hub::Resources();
    if (auto* f = fundoIcone.Get())
        f->color = resources->GetCorCategorias(item.Ambiente());
    // Sprites are looked up by the lower-case form of the record's enum name. The cast to unsigned
    // char is needed because std::tolower is undefined for negative values.
    std::string nome = item.EnumNome();
    for (char& c : nome)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto* imagem = imagemIcone.Get())
    {
        imagem->sprite = resources->GetSprite(nome);
        // Comes after the new sprite is assigned, as the size is taken from it.
        imagem->SetNativeSize();
    }
    if (auto* t = nomeItem.Get())
        t->text = item.Nome();
    if (auto* t = preco.Get())
        t->text = std::to_string(item.Valor());
    if (auto* t = descricao.Get())
        t->text = item.Informacao();
    if (auto* b = botao.Get())
        b->SetItemReference(&item);
    ExibeEstoqueItem();
    SetBotaoItem();
}

void ItemLojaConsumivel::ExibeEstoqueItem()
{
    if (auto* t = estoque.Get(); t && itemCadastro)
        t->text = std::to_string(itemCadastro->Estoque());
}

void ItemLojaConsumivel::SetBotaoItem()
{
    if (!itemCadastro)
        return;
    auto resources = Hub::Resources();
    BotaoLoja* b = botao.Get();
    // Only the balance decides: the count owned doesn't matter, so a consumable can be bought
    // again.
    if (TenhoDinheiro())
    {
        SetCorItem(Status_Compra::COM_DINHEIRO);
        if (b)
            b->SetIconeComprar(resources->GetCorCategorias(itemCadastro->Ambiente()));
    }
    else
    {
        SetCorItem(Status_Compra::SEM_DINHEIRO);
        if (b)
            b->SetIconeInativo(resources->GetCorStatusItem(Status_Compra::INATIVO));
    }
}

} // namespace zunko
