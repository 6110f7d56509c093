#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/Barra.h"

#include <string>

namespace zunko
{

/// One balloon variant: its picture and the need it warns about. Pulses with "gatilho_status_up".
class IconeBalao : public engine::Behaviour<IconeBalao>
{
public:
    /// The object whose sprite is the balloon's picture.
    engine::Handle<engine::GameObject> icone;
    Barra barra = Barra::SAUDE;

    void SetSpriteIcone(const std::string& sprite);
    void StartAnimacao();
};

} // namespace zunko
