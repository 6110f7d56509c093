#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace engine
{
class GameObject;
class Text;
} // namespace engine

namespace zunko
{

/// A pop-up panel with a title, a body and yes/no buttons (ItemPoupUp children). Setting Action performs
/// it: "close" hides the pop-up's object, "YES" and "NO" call AcaoBotaoYes and AcaoBotaoNo, any other text
/// nothing (exact comparison). Concrete pop-ups derive from it and give the two actions.
class AbstractPoupUp : public engine::Component
{
public:
    engine::Handle<engine::Text> titulo;
    engine::Handle<engine::Text> descricao;
    std::string strTitulo = "Titulo do Popup";
    std::string strDescr = "Descrição popup";
    /// Read-only: no buttons.
    bool isSoLeitura = false;
    std::array<engine::Handle<engine::GameObject>, 2> botoes;

    bool IsLeitura() const { return isSoLeitura; }
    /// Only stores the flag: the texts and buttons stay as the scene left them.
    void SetIsLeitura(bool value) { isSoLeitura = value; }

    const std::string& Action() const { return action; }
    void SetAction(const std::string& value);

    /// Shows the buttons, or hides them when read-only, and remembers the state applied.
    void SetLeitura();
    /// What an editor does when the settings change: when the read-only flag differs from the state last
    /// applied, applies it and writes the two texts. Scene builders call it after filling the settings.
    void OnValidate();

    virtual void AcaoBotaoYes() = 0;
    virtual void AcaoBotaoNo() = 0;

private:
    bool currentBoolState = false;
    std::string action;
};

} // namespace zunko
