#pragma once

#include "engine/scene/Component.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/ui/ClickBounce.h"

#include <array>
#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace zunko
{

class CadastroItemLoja;
class LojaManager;

/// The buy / use button of a shop tile.
class BotaoLoja : public engine::Behaviour<BotaoLoja, ClickBounce>
{
public:
    enum class IconeBotao
    {
        ATIVO = 0,
        INATIVO = 1,
        /// The item in use: the button does nothing.
        ZUNKO = 2,
        USAR = 3
    };
    /// Button text per IconeBotao; empty: the text is left as it is.
    static const std::array<std::string, 4> textos;

    engine::Handle<engine::Text> textoBotao;
    engine::Handle<engine::Image> fundoBotao;
    engine::Handle<LojaManager> loja;
    CadastroItemLoja* item = nullptr;
    IconeBotao icone = IconeBotao::INATIVO;
    void Awake() override;

    void SetIconeUsar(engine::Color cor);
    void SetIconeComprar(engine::Color cor);
    void SetIconeInativo(engine::Color cor);
    void SetIconeZunko() { icone = IconeBotao::ZUNKO; }
    void SetItemReference(CadastroItemLoja* value);
    void SetCorBotao(engine::Color cor);
    void SetTextBotao();

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
