/*
 * Runs each sound as a voice with a logical position, which Update advances, and an OpenAL source
 * that follows it when a device is open. Play and PlayOneShot set the logical state first and then
 * call StartVoice, which gives up quietly without a device, so silence does not change what the
 * getters report. A voice remembers the device generation its source came from; after a reopen the
 * old id is left alone and Bind makes a new one. The main voice is reused from Play to Play, while
 * one-shots are released as they end.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
/// Enough for a burst of clicks; the oldest one-shot gives way beyond it.
constexpr std::size_t MaxOneShots = 8;

float ClipLength(const std::shared_ptr<const AudioClip>& clip)
{
    return clip ? clip->Length() : 0;
}

// Asks OpenAL itself, because a source that already ran out, or belongs to an earlier generation,
// cannot be resumed in place even if our own state says paused.
bool IsAlPaused(unsigned id, std::uint64_t generation)
{
    if (!AudioDevice::IsOpen() || id == 0 || generation != audio_detail::Generation())
        return false;
    ALint value = 0;
    alGetSourcei(id, AL_SOURCE_STATE, &value);
    return value == AL_PAUSED;
}
} // namespace

// Voices are left out on purpose: two components sharing one OpenAL id would both control and
// release it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other), clip(other.clip), volume(other.volume), pitch(other.pitch),
      loop(other.loop), mute(other.mute), playOnAwake(other.playOnAwake)
{
}

AudioSource::~AudioSource()
{
    Release(main);
    for (auto& v : oneShots)
        Release(v);
}

// Shared by Update's clock and AL_PITCH, so both run at the same rate; a pitch of 0 still creeps
// forward at 0.01.
float AudioSource::EffectivePitch() const
{
    return std::clamp(pitch, 0.01f, 8.0f);
}

bool AudioSource::Bind(Voice& voice)
{
    if (voice.id != 0 && voice.generation == audio_detail::Generation())
        return true;
    voice.id = audio_detail::NewSource();
    voice.generation = audio_detail::Generation();
    // Send never computes -1 for these, so a fresh source receives all its settings.
    voice.sentGain = voice.sentPitch = -1;
    voice.sentLoop = -1;
    return voice.id != 0;
}

void AudioSource::Send(Voice& voice, bool looping)
{
    if (voice.id == 0 || voice.generation != audio_detail::Generation())
        return;
    // Only `volume` is capped at 1: volume 0.5 with scale 3 sends 1.5, and a negative scale sends
    // 0.
    float gain = mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * std::max(0.0f, voice.volumeScale);
    float p = EffectivePitch();
    if (gain != voice.sentGain)
        alSourcef(voice.id, AL_GAIN, voice.sentGain = gain);
    if (p != voice.sentPitch)
        alSourcef(voice.id, AL_PITCH, voice.sentPitch = p);
    // A stream loops by refilling from the file's start; OpenAL's own loop would replay its queue.
    if (int l = looping && !voice.stream ? 1 : 0; l != voice.sentLoop)
        alSourcei(voice.id, AL_LOOPING, (voice.sentLoop = l) ? AL_TRUE : AL_FALSE);
}

// Starts the sound at voice.position, so clip, position and volumeScale must be set before the
// call. On failure the voice is merely silent and its position still advances.
void AudioSource::StartVoice(Voice& voice, bool looping)
{
    if (!audio_detail::Ready() || !Bind(voice))
        return;
    if (voice.clip && voice.clip->IsStreamed())
    {
        // An open stream for the same clip and generation is kept, so a restart or seek does not
        // reopen the file.
        if (!voice.stream || voice.stream->Clip() != voice.clip ||
            voice.stream->Generation() != audio_detail::Generation())
        {
            // OpenAL changes AL_BUFFER only on a stopped source, and cannot delete a buffer still
            // attached. Hence stop, detach, and only then replace the stream.
            alSourceStop(voice.id);
            alSourcei(voice.id, AL_BUFFER, 0); // the old stream's buffers are free to go
            voice.stream = std::make_shared<AudioStream>(voice.clip);
        }
        if (!voice.stream->Start(voice.id, voice.position, looping))
            return;
        Send(voice, looping);
        alSourcePlay(voice.id);
        audio_detail::CheckError("AudioSource::Play");
        return;
    }
    unsigned buffer = voice.clip ? voice.clip->Buffer() : 0;
    alSourceStop(voice.id);
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(buffer));
    voice.stream.reset();
    if (buffer == 0)
        return;
    // Settings go out before the play call, so the first samples already have the right gain and
    // pitch.
    Send(voice, looping);
    alSourcef(voice.id, AL_SEC_OFFSET, static_cast<float>(voice.position));
    alSourcePlay(voice.id);
    audio_detail::CheckError("AudioSource::Play");
}

// The source goes first, since the stream's destructor deletes buffers it may still hold. The
// zeroed id makes Bind create another source if the voice starts again.
void AudioSource::Release(Voice& voice)
{
    audio_detail::DeleteSource(voice.id, voice.generation); // takes a stream's buffers off the source
    voice.id = 0;
    voice.stream.reset();
}

void AudioSource::Play()
{
    if (!clip || clip->IsEmpty())
        return;
    if (!IsActiveAndEnabled())
    {
        Log::Warning("AudioSource desativado em '" + GetGameObject().name + "' não toca");
        return;
    }
    main.clip = clip;
    // A start position past the end falls back to 0: 5 s set for a long clip means nothing once a
    // 3 s clip is assigned.
    main.position = startAt < clip->Length() ? std::max(0.0, startAt) : 0;
    main.volumeScale = 1;
    startAt = 0;
    state = PlayState::PLAYING;
    StartVoice(main, loop);
}

// One-shots are held even when the main clip is stopped; a stopped main voice stays stopped and
// does not become paused.
void AudioSource::Pause()
{
    bool open = AudioDevice::IsOpen();
    if (state == PlayState::PLAYING)
    {
        state = PlayState::PAUSED;
        if (open && main.id && main.generation == audio_detail::Generation())
            alSourcePause(main.id);
    }
    for (auto& v : oneShots)
    {
        v.paused = true;
        if (open && v.id && v.generation == audio_detail::Generation())
            alSourcePause(v.id);
    }
}

void AudioSource::UnPause()
{
    auto resume = [this](Voice& voice, bool looping)
    {
        if (!audio_detail::Ready())
            return;
        if (IsAlPaused(voice.id, voice.generation))
            alSourcePlay(voice.id);
        else
            StartVoice(voice, looping); // finished early or the device came back: seek to our position
    };
    if (state == PlayState::PAUSED)
    {
        state = PlayState::PLAYING;
        resume(main, loop);
    }
    for (auto& v : oneShots)
        if (v.paused)
        {
            v.paused = false;
            resume(v, false);
        }
}

// Keeps the source and stream for the next Play, and leaves one-shots running.
void AudioSource::StopMain()
{
    state = PlayState::STOPPED;
    main.position = 0;
    startAt = 0;
    if (AudioDevice::IsOpen() && main.id && main.generation == audio_detail::Generation())
        alSourceStop(main.id);
}

void AudioSource::Stop()
{
    StopMain();
    for (auto& v : oneShots)
        Release(v);
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale)
{
    if (!oneShot || oneShot->IsEmpty())
        return;
    if (!IsActiveAndEnabled())
    {
        Log::Warning("AudioSource desativado em '" + GetGameObject().name + "' não toca");
        return;
    }
    // New voices are appended, so the front one is the oldest.
    if (oneShots.size() >= MaxOneShots)
    {
        Release(oneShots.front());
        oneShots.erase(oneShots.begin());
    }
    Voice voice;
    voice.clip = std::move(oneShot);
    voice.volumeScale = volumeScale;
    oneShots.push_back(std::move(voice));
    // Started only once in the vector, so that the id from Bind is stored in the element kept
    // there.
    StartVoice(oneShots.back(), false);
}

bool AudioSource::IsPlaying() const
{
    if (state == PlayState::PLAYING)
        return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::GetTime() const
{
    return static_cast<float>(state == PlayState::STOPPED ? startAt : main.position);
}

// While playing or paused, the length comes from the clip Play captured, as `clip` may have been
// swapped since. In a 10 s clip, 10 or -1 both go to 0.
void AudioSource::SetTime(float seconds)
{
    float length = ClipLength(state == PlayState::STOPPED ? clip : main.clip);
    double at = seconds > 0 && seconds < length ? seconds : 0;
    if (state == PlayState::STOPPED)
    {
        startAt = at;
        return;
    }
    main.position = at;
    if (!AudioDevice::IsOpen() || !main.id || main.generation != audio_detail::Generation())
        return;
    if (!main.stream)
        alSourcef(main.id, AL_SEC_OFFSET, static_cast<float>(at));
    else if (state == PlayState::PLAYING)
        StartVoice(main, loop); // a stream refills from the new place
    else
        alSourceStop(main.id); // paused: UnPause starts it again from the new place
}

void AudioSource::OnEnable()
{
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

// Stop only halts the main source; Release also gives it back.
void AudioSource::OnDestroy()
{
    Stop();
    Release(main);
}

void AudioSource::Update()
{
    // At pitch 2, a 16 ms frame moves the position by 32 ms.
    double step = static_cast<double>(Time::UnscaledDeltaTime()) * EffectivePitch();
    if (state != PlayState::STOPPED && main.clip != clip)
        StopMain(); // the clip was swapped under a playing source
    if (state == PlayState::PLAYING)
    {
        double length = ClipLength(main.clip);
        main.position += step;
        if (main.position >= length)
        {
            // Keeps the overshoot: 4.1 s in a 4 s clip becomes 0.1 s. The length check avoids fmod
            // by zero, which gives NaN.
            if (loop && length > 0)
                main.position = std::fmod(main.position, length);
            else
                StopMain();
        }
    }
    for (auto it = oneShots.begin(); it != oneShots.end();)
    {
        if (!it->paused)
            it->position += step;
        if (it->position >= ClipLength(it->clip))
        {
            Release(*it);
            it = oneShots.erase(it);
        }
        else
            ++it;
    }
    if (!AudioDevice::IsOpen())
        return;
    // Picks up changes made directly to the public volume, pitch, mute and loop fields.
    if (state != PlayState::STOPPED)
        Send(main, loop);
    // Skipped in pause, because Pump replays a stopped source with queued buffers, and SetTime
    // leaves a paused stream in just that state.
    if (state == PlayState::PLAYING && main.stream)
        main.stream->Pump(main.id, loop);
    for (auto& v : oneShots)
    {
        Send(v, false);
        if (v.stream && !v.paused)
            v.stream->Pump(v.id, false);
    }
}

void AudioSource::OnApplicationPause(bool paused)
{
    // The logical clock stands still while the application is away; hold the sound with it.
    if (!AudioDevice::IsOpen())
        return;
    auto hold = [paused](Voice& voice, bool logicallyPlaying)
    {
        // Voices paused through Pause are left out, so returning to the application does not
        // resume them.
        if (!logicallyPlaying || !voice.id || voice.generation != audio_detail::Generation())
            return;
        if (paused)
            alSourcePause(voice.id);
        else if (IsAlPaused(voice.id, voice.generation))
            alSourcePlay(voice.id);
    };
    hold(main, state == PlayState::PLAYING);
    for (auto& v : oneShots)
        hold(v, !v.paused);
}

} // namespace engine
