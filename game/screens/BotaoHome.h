#pragma once

#include "engine/scene/Component.h"

#include "game/ui/SomClique.h"

#include <string>

namespace zunko
{

/// Opens the home web page in the system browser. Its address comes from the settings file (url_home);
/// an empty address opens nothing. The device's back key, pressed, quits the game wherever this button is.
class BotaoHome : public engine::Behaviour<BotaoHome, SomClique>
{
public:
    /// The address, usually without its scheme (an "https://" or "http://" one is used as written).
    std::string urlSemHttp;

    /// The address a press opens (Util::EnderecoWeb of urlSemHttp), empty when none is set; the navigation
    /// keeps the button hidden then.
    std::string Endereco() const;

    void ActionFinishClique() override;
    void Update() override;
};

} // namespace zunko
