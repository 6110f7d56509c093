#pragma once

#include "game/ui/SomClique.h"

#include <string>

namespace zunko
{

/// Opens the home web page in the system browser. Its address comes from the settings file (url_home);
/// an empty address opens nothing. The device's back key, pressed, quits the game wherever this button is.
class BotaoHome : public SomClique
{
public:
    /// The address without its scheme.
    std::string urlSemHttp;

    /// The address a press opens ("http://" + urlSemHttp), empty when none is set.
    std::string Endereco() const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BotaoHome>(*this); }

    void ActionFinishClique() override;
    void Update() override;
};

} // namespace zunko
