#pragma once

#include "game/ui/ClickBounce.h"

#include <string>

namespace zunko
{

/// Opens the brand magazine's page directly (without the parental gate) after the button's animation.
class ClickURL : public engine::Behaviour<ClickURL, ClickBounce>
{
public:
    /// The magazine's address: `url_revista` of the settings file (Configuracao) through Util::EnderecoWeb
    /// (the plain-HTTP prefix unless it names its scheme); empty when the file leaves it empty, and then
    /// nothing opens. No screen a child reaches carries this button: the game's magazine button opens the
    /// parental gate, which opens this address after a right answer.
    static std::string UrlTrameloHome();

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
