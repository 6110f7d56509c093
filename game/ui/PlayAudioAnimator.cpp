/*
 * Plays and pauses clips on a single AudioSource, which Source() finds or adds on demand and
 * remembers in a handle.
 */
#include "game/ui/PlayAudioAnimator.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

namespace zunko
{

void PlayAudioAnimator::Awake()
{
    // Called for its side effect, so the source exists before the first event.
    Source();
}

engine::AudioSource& PlayAudioAnimator::Source()
{
    // A null handle, as on first use, falls through to the lookup.
    if (engine::AudioSource* source = mSource.Get())
        return *source;
    auto* source = GetGameObject().GetComponent<engine::AudioSource>();
    if (!source)
        source = &GetGameObject().AddComponent<engine::AudioSource>();
    mSource = engine::Handle<engine::AudioSource>(source);
    return *source;
}

void PlayAudioAnimator::PlayAudio(std::shared_ptr<const engine::AudioClip> clip)
{
    engine::AudioSource& source = Source();
    source.clip = std::move(clip);
    Util::PlayAudioSource(source);
}

void PlayAudioAnimator::PauseAudio()
{
    Source().Pause();
}

} // namespace zunko
