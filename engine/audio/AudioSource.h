#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class AudioStream;

/// Plays clips on its object. An object may carry several sources (fixed channels: GetComponents).
///
/// Timing is logical: the play position advances with real time step by step (Time::UnscaledDeltaTime ×
/// pitch, in this component's Update), with or without a device, so IsPlaying() and GetTime() are the same
/// in a silent run, a headless run and on a real device. The time scale does not pause sources (a paused
/// game keeps its music); only Pause() does. When the application goes to the background (SendPause),
/// the sound itself is held and resumes with the application, without changing the logical state.
/// Disabling the source (or its object) stops it; enabling plays the clip again when playOnAwake is set.
class AudioSource : public Behaviour<AudioSource>
{
public:
    AudioSource() = default;
    /// Copies the settings (clip, volume, pitch, loop, mute, playOnAwake); the copy is stopped.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    /// 0 to 1.
    float volume = 1;
    /// Playback rate: 2 plays twice as fast and an octave higher. Kept above 0.
    float pitch = 1;
    bool loop = false;
    /// Silences the source; it keeps playing (and reports so).
    bool mute = false;
    /// Plays `clip` whenever the source is enabled (also when its object comes to life).
    bool playOnAwake = false;

    /// Plays `clip` from the start (or from the position SetTime gave while stopped), cutting off what this
    /// source was playing. Nothing happens without a clip or with an empty one.
    void Play();
    /// Holds the position (also of one-shots); UnPause continues from it.
    void Pause();
    void UnPause();
    /// Stops the clip and the one-shots; the position goes back to 0.
    void Stop();
    /// Plays `oneShot` once over whatever is playing, at volume × volumeScale; `clip` is unchanged.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    /// The clip or a one-shot is playing (false while paused).
    bool IsPlaying() const;
    bool IsPaused() const { return state == PlayState::PAUSED; }
    /// Play position of the clip, in seconds.
    float GetTime() const;
    /// Seeks (clamped to the clip; out of range goes to 0). While stopped: where the next Play starts.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class PlayState
    {
        STOPPED,
        PLAYING,
        PAUSED
    };
    struct Voice
    {
        unsigned id = 0; // OpenAL source; valid only in its generation
        std::uint64_t generation = 0;
        std::shared_ptr<const AudioClip> clip;
        /// For a streamed clip: its queue of buffers on this voice's source.
        std::shared_ptr<AudioStream> stream;
        double position = 0;
        float volumeScale = 1;
        bool paused = false;
        // Last values handed to OpenAL, so unchanged settings are not sent every frame.
        float sentGain = -1;
        float sentPitch = -1;
        int sentLoop = -1;
    };
    float EffectivePitch() const;
    bool Bind(Voice& voice);
    void Send(Voice& voice, bool looping);
    void StartVoice(Voice& voice, bool looping);
    void Release(Voice& voice);
    void StopMain();

    PlayState state = PlayState::STOPPED;
    Voice main;
    std::vector<Voice> oneShots;
    double startAt = 0; // position for the next Play, set by SetTime while stopped
};

} // namespace engine
