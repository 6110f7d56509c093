#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/base/Ambiente.h"

#include <memory>

namespace zunko
{

/// One background of the strip, with its environment's ambient sound.
class BackgroundAmbiente : public engine::Behaviour<BackgroundAmbiente>
{
public:
    Ambiente id_fundo = Ambiente::QUINTAL;
    std::shared_ptr<const engine::AudioClip> audioClipFundo;

    Ambiente GetIdBackGround() const { return id_fundo; }
};

} // namespace zunko
