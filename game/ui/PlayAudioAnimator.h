#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class AudioSource;
}

namespace zunko
{

/// Sounds fired by animation events: PlayAudio and PauseAudio act on the object's AudioSource (added when
/// the object has none).
class PlayAudioAnimator : public engine::Behaviour<PlayAudioAnimator>
{
public:
    /// Sets the clip and plays it through Util::PlayAudioSource.
    void PlayAudio(std::shared_ptr<const engine::AudioClip> clip);
    void PauseAudio();

    void Awake() override;
    /// A copy plays on its own object's source, not on the template's.

private:
    engine::AudioSource& Source();

    engine::Handle<engine::AudioSource> mSource;
};

} // namespace zunko
