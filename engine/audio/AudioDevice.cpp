/*
 * Owns the one OpenAL device and context, along with the ids of the sources and buffers made on
 * it. Ready opens the device on first need, and the functions that create ids go through it;
 * without a context they return 0 and the game goes on silently. Closing deletes the ids and
 * raises the generation, by which later deletions recognise that their id is already gone.
 * backendAlive guards calls that come after the static backend is destroyed.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <set>

namespace engine
{
namespace
{
struct Backend
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tried = false;
    bool forcedSilent = false;
    bool noOutput = false;
    std::uint64_t generation = 1;
    std::set<ALuint> sources;
    std::set<ALuint> buffers;
    float listenerGain = 1;

    ~Backend();
    void OpenNow();
    void CloseNow();
};

// Plain flag, not destroyed at exit: components freed after the backend must not touch it.
bool backendAlive = false;

Backend& State()
{
    static Backend backend;
    backendAlive = true;
    return backend;
}

Backend::~Backend()
{
    CloseNow();
    backendAlive = false;
}

void Backend::OpenNow()
{
    // Set before the attempt so that a failure is not repeated, with its warning, for each sound.
    // CloseNow clears it to allow another try.
    tried = true;
    if (noOutput)
        return;
    if (!forcedSilent)
    {
        device = alcOpenDevice(nullptr);
        if (device)
        {
            context = alcCreateContext(device, nullptr);
            // On failure both handles are released and nulled, so a null context is the one sign
            // of silence the other functions test.
            if (!context || !alcMakeContextCurrent(context))
            {
                if (context)
                    alcDestroyContext(context);
                context = nullptr;
                alcCloseDevice(device);
                device = nullptr;
            }
        }
    }
    if (!context)
    {
        Log::Warning("Nenhum dispositivo de áudio: o jogo segue sem som");
        return;
    }
    // Applies a gain that was set while no device was open.
    alListenerf(AL_GAIN, listenerGain);
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("Áudio: ") + (name ? name : "?"));
}

void Backend::CloseNow()
{
    if (context)
    {
        // Sources go first because OpenAL refuses to delete a buffer still attached to one. The
        // context must then go before its device.
        for (ALuint id : sources)
        {
            alSourceStop(id);
            alSourcei(id, AL_BUFFER, 0);
            alDeleteSources(1, &id);
        }
        for (ALuint id : buffers)
            alDeleteBuffers(1, &id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device)
        alcCloseDevice(device);
    sources.clear();
    buffers.clear();
    context = nullptr;
    device = nullptr;
    tried = false;
    // A new context may hand out the same numbers again; the generation tells old ids from new
    // ones.
    ++generation;
}
} // namespace

bool AudioDevice::Open()
{
    return audio_detail::Ready();
}

bool AudioDevice::IsOpen()
{
    // Testing the flag first avoids creating the backend just to answer the question.
    return backendAlive && State().context != nullptr;
}

std::string AudioDevice::DeviceName()
{
    if (!IsOpen())
        return "";
    const ALCchar* name = alcGetString(State().device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

void AudioDevice::Close()
{
    State().CloseNow();
}

void AudioDevice::PlayNothing()
{
    Backend& b = State();
    b.CloseNow();
    // Outlasts later closes: OpenNow then returns before touching a device and without a warning.
    b.noOutput = true;
}

void AudioDevice::ForceSilentForTesting(bool silent)
{
    Backend& b = State();
    b.CloseNow();
    b.forcedSilent = silent;
}

namespace audio_detail
{
bool Ready()
{
    Backend& b = State();
    if (!b.tried)
        b.OpenNow();
    return b.context != nullptr;
}

std::uint64_t Generation()
{
    return State().generation;
}

unsigned NewSource()
{
    if (!Ready())
        return 0;
    // Clears an older error, so the check below concerns this call alone.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR)
    {
        static bool warned = false;
        if (!warned)
            Log::Warning("OpenAL: sem fontes de som livres");
        warned = true;
        return 0;
    }
    State().sources.insert(id);
    return id;
}

void DeleteSource(unsigned id, std::uint64_t generation)
{
    if (!backendAlive || id == 0)
        return;
    Backend& b = State();
    // After a close the id is already deleted, and its number may belong to a newer source. erase
    // gives 0 for an unknown id, so a second deletion does nothing.
    if (generation != b.generation || !b.context || !b.sources.erase(id))
        return;
    ALuint source = id;
    alSourceStop(source);
    // Detaches the buffer so that it can be deleted later.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
}

unsigned NewBuffer()
{
    if (!Ready())
        return 0;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    State().buffers.insert(id);
    return id;
}

void DeleteBuffer(unsigned id, std::uint64_t generation)
{
    if (!backendAlive || id == 0)
        return;
    Backend& b = State();
    if (generation != b.generation || !b.context || !b.buffers.erase(id))
        return;
    ALuint buffer = id;
    alDeleteBuffers(1, &buffer);
}

void CheckError(const char* where)
{
    if (!backendAlive || !State().context)
        return;
    ALenum error = alGetError();
    if (error == AL_NO_ERROR)
        return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(error));
    Log::Warning(std::string("OpenAL: erro ") + code + " em " + where);
}

float ListenerGain()
{
    return State().listenerGain;
}

void SetListenerGain(float gain)
{
    Backend& b = State();
    // Stored before Ready, which may open the device and apply this value; it is also kept when
    // there is no sound.
    b.listenerGain = gain;
    if (Ready())
        alListenerf(AL_GAIN, gain);
}
} // namespace audio_detail

} // namespace engine
