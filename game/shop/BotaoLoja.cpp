/*
 * Keeps the state of a tile's button and turns a finished click into a call to the shop. The tile
 * chooses the state through the SetIcone methods, and ActionFinishClique acts on whatever state is
 * current when the click ends. Price and balance are not checked here.
 */
#include "game/shop/BotaoLoja.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CadastroItemLoja.h"
#include "game/shop/LojaManager.h"

namespace zunko
{

// Indexed by the numeric value of IconeBotao, so the order must follow the enum: USAR is 3 and
// gives "Usar".
const std::array<std::string, 4> BotaoLoja::textos{"Comprar", "Comprar", "", "Usar"};

void BotaoLoja::Awake()
{
    // The shop's own scene first: other screens may have a "Controller" too.
    engine::GameObject* controller = nullptr;
    if (engine::Scene* cena = GetGameObject().GetScene())
        controller = cena->Find("Controller");
    if (!controller)
        controller = engine::GameObject::FindObject("Controller");
    if (controller)
        loja = controller->GetComponent<LojaManager>();
}

void BotaoLoja::SetItemReference(CadastroItemLoja* value)
{
    item = value;
    // A cosmetic's button waits for its click only.
    animated = !(item && item->IsEterno());
}

void BotaoLoja::SetCorBotao(engine::Color cor)
{
    if (auto* fundo = fundoBotao.Get())
        fundo->color = cor;
}

void BotaoLoja::SetTextBotao()
{
    const std::string& texto = textos[static_cast<std::size_t>(icone)];
    if (auto* t = textoBotao.Get(); t && !texto.empty())
        t->text = texto;
}

void BotaoLoja::SetIconeComprar(engine::Color cor)
{
    // The state is set before SetTextBotao, which picks the text from it.
    icone = IconeBotao::ATIVO;
    SetCorBotao(cor);
    SetTextBotao();
}

void BotaoLoja::SetIconeInativo(engine::Color cor)
{
    icone = IconeBotao::INATIVO;
    SetCorBotao(cor);
    SetTextBotao();
}

void BotaoLoja::SetIconeUsar(engine::Color cor)
{
    icone = IconeBotao::USAR;
    SetCorBotao(cor);
    SetTextBotao();
}

void BotaoLoja::ActionFinishClique()
{
    // Released before the early return, so a button without a shop or an item doesn't leave the
    // shared lock set.
    ClickBounce::isBloqueado = false;
    LojaManager* manager = loja.Get();
    if (!manager || !item)
        return;
    switch (icone)
    {
    case IconeBotao::USAR:
        manager->CliqueBotaoLoja(*item);
        // Set after the call, so a second press does nothing until a tile refresh gives the button
        // another state.
        icone = IconeBotao::ZUNKO;
        break;
    case IconeBotao::ATIVO:
        manager->CliqueBotaoLoja(*item);
        break;
    case IconeBotao::INATIVO:
    case IconeBotao::ZUNKO:
        break;
    }
}

} // namespace zunko
