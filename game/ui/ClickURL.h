#pragma once

#include "game/ui/ClickBounce.h"

#include <string>

namespace zunko
{

/// Opens the brand magazine's page directly (without the parental gate) after the button's animation.
class ClickURL : public engine::Behaviour<ClickURL, ClickBounce>
{
public:
    /// The magazine's address: "http://" + `url_revista` of the settings file (Configuracao); empty when
    /// the file leaves it empty, and then nothing opens.
    static std::string UrlTrameloHome();

    void Init() override {}
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
