/*
 * Fills a cosmetic's tile and shows it in one of four states: in use, owned, for sale or
 * unavailable. SetConfigItem stores the record and picks the drawing, then SetBotaoItem chooses
 * the state from the record and the balance. The SetItem methods apply a state without checking
 * it, and all but SetItemEmUso need a record.
 */
#include "game/shop/ItemLojaPermanente.h"

#include "engine/ui/Text.h"
#include "game/base/Hub.h"
#include "game/data/CadastroItemLoja.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/shop/BotaoLoja.h"
#include "game/shop/PropriedadeItem.h"

namespace zunko
{

namespace
{
void Mostrar(engine::GameObject* objeto, bool value)
{
    if (objeto)
        objeto->SetActive(value);
}

void Mostrar(const engine::Handle<engine::Text>& texto, bool value)
{
    // Switches the whole object that carries the text.
    if (auto* t = texto.Get())
        t->GetGameObject().SetActive(value);
}
} // namespace

void ItemLojaPermanente::SetConfigItem(CadastroItemLoja& item)
{
    itemCadastro = &item;
    // The kind is read from the displayed name, case included: a name without "Coleira" gets the
    // doghouse drawing, so renaming a record can change its picture.
    const bool coleira = item.Nome().find("Coleira") != std::string::npos;
    engine::GameObject* desenho = coleira ? iconeColeira.Get() : iconeCasinha.Get();
    Mostrar(coleira ? iconeCasinha.Get() : iconeColeira.Get(), false);
    if (desenho)
    {
        desenho->SetActive(true);
        if (auto* propriedade = desenho->GetComponentInChildren<PropriedadeItem>(true))
            propriedade->SetCorItemPermanente(item.Cor());
    }
    if (auto* t = nomeItem.Get())
        t->text = item.Nome();
    if (auto* t = preco.Get())
        t->text = std::to_string(item.Valor());
    SetBotaoItem();
}

void ItemLojaPermanente::SetBotaoItem()
{
    if (!itemCadastro)
        return;
    // Tested first, because an item in use is also owned and would otherwise offer "Usar".
    if (itemCadastro->EmUso())
    {
        SetItemEmUso();
        return;
    }
    Mostrar(iconeEmUso.Get(), false);
    Mostrar(iconeComprar.Get(), true);
    if (auto* b = botao.Get())
        b->SetItemReference(itemCadastro);
    // Ownership comes before the price, so an owned item can be used with no coins left. With
    // enough coins, a stock of 1 gives use, 0 gives buy and -1 gives inactive.
    if (itemCadastro->Estoque() > 0)
        SetItemComprado();
    else if (!TenhoDinheiro() || itemCadastro->Estoque() < 0)
        SetItemInativo();
    else
        SetItemComprar();
}

void ItemLojaPermanente::SetItemEmUso()
{
    Mostrar(iconeEmUso.Get(), true);
    Mostrar(iconeComprar.Get(), false);
    if (auto* b = botao.Get())
        b->SetIconeZunko();
}

void ItemLojaPermanente::SetItemComprado()
{
    // Only the coin and the price texts are hidden; the surrounding area stays visible.
    if (engine::GameObject* comprar = iconeComprar.Get())
        Mostrar(comprar->Find("moeda"), false);
    Mostrar(txtPreco, false);
    Mostrar(preco, false);
    if (auto* b = botao.Get())
        b->SetIconeUsar(Hub::Resources()->GetCorCategorias(itemCadastro->Ambiente()));
}

void ItemLojaPermanente::SetItemComprar()
{
    SetCorItem(Status_Compra::COM_DINHEIRO);
    if (auto* b = botao.Get())
        b->SetIconeComprar(Hub::Resources()->GetCorCategorias(itemCadastro->Ambiente()));
}

void ItemLojaPermanente::SetItemInativo()
{
    SetCorItem(Status_Compra::SEM_DINHEIRO);
    if (auto* b = botao.Get())
        b->SetIconeInativo(Hub::Resources()->GetCorStatusItem(Status_Compra::INATIVO));
}

} // namespace zunko
