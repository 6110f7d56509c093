#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/ui/AbstractCliqueBounce.h"

#include <memory>

namespace engine
{
class GameObject;
}

namespace zunko
{

/// A hopping button with a click: at the press `boing` plays on the sound manager's click channel (its
/// second AudioSource) through Util::PlayAudioSource, so it is silent while all audio is paused. Its
/// ActionFinishClique does nothing: each concrete button releases the lock itself. A scene with such
/// buttons needs the object "SoundManager" (AudioManager); without it the press fails before the hop.
class SomClique : public AbstractCliqueBounce
{
public:
    /// The click sound (scene data: "sounds/boing.ogg").
    std::shared_ptr<const engine::AudioClip> boing;

    void ActionFinishClique() override {}
    void EventoClique() override;
    /// Finds the sound manager. Subclasses that override it call it first.
    void Init() override;

protected:
    engine::Handle<engine::GameObject> soundManager;
};

} // namespace zunko
