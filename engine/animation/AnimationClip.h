#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

/// Shape of the segment that leaves a key (towards the next key).
enum class Ease
{
    LINEAR,
    EASE_IN,
    EASE_OUT,
    EASE_IN_OUT
};

/// A keyframe of an interpolated track. `ease` shapes the way from this key to the next one.
template <class T>
struct Key
{
    float time = 0; ///< seconds from the clip's start
    T value{};
    Ease ease = Ease::LINEAR;
};

/// A keyframe of a discrete track: the value holds from `time` until the next key.
template <class T>
struct StepKey
{
    float time = 0; ///< seconds from the clip's start
    T value{};
};

/// What a track animates on its target object.
enum class AnimatedProperty
{
    POSITION_X, ///< local position
    POSITION_Y,
    ROTATION, ///< local rotation, degrees
    SCALE_X,  ///< local scale
    SCALE_Y,
    COLOR_R, ///< colour of every ColorTarget component on the target
    COLOR_G,
    COLOR_B,
    COLOR_A,
    SPRITE, ///< picture of every SpriteTarget component on the target (asset name)
    ACTIVE  ///< the target object's own active flag
};

/// Keyframe tracks on child paths of an animator's object ("" is the object itself, "Olhos/Esquerdo" a
/// descendant). Built once in scene code, then shared between animators as shared_ptr<const AnimationClip>:
///
///     auto pulo = std::make_shared<engine::AnimationClip>("pulo", 0.3f);
///     pulo->Position("Cabeca", {{0, {0, 0}}, {0.15f, {0, 0.3f}, engine::Ease::EASE_OUT}, {0.3f, {0, 0}}})
///         .Sprite("Cabeca", {{0, "art/zunko/cabeca_feliz.svg"}, {0.2f, "art/zunko/cabeca_triste.svg"}});
class AnimationClip
{
public:
    struct FloatTrack
    {
        std::string path;
        AnimatedProperty property;
        std::vector<Key<float>> keys; // sorted by time
    };
    struct SpriteTrack
    {
        std::string path;
        std::vector<StepKey<std::string>> keys;
    };
    struct ActiveTrack
    {
        std::string path;
        std::vector<StepKey<bool>> keys;
    };
    /// Called when the play head passes `time`, with the animator's object.
    struct Event
    {
        float time = 0;
        std::function<void(GameObject&)> callback;
    };

    /// `length` in seconds; 0 takes the time of the last key.
    explicit AnimationClip(std::string name, float length = 0, bool looping = false);

    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const;
    bool IsLooping() const { return looping; }
    AnimationClip& SetLength(float seconds);
    AnimationClip& SetLooping(bool value);

    // Builders: each returns the clip, so calls chain. Keys may come in any order.
    AnimationClip& Position(const std::string& path, std::initializer_list<Key<Vector2>> keys);
    AnimationClip& Scale(const std::string& path, std::initializer_list<Key<Vector2>> keys);
    AnimationClip& Rotation(const std::string& path, std::initializer_list<Key<float>> keys);
    AnimationClip& Color(const std::string& path, std::initializer_list<Key<engine::Color>> keys);
    /// Only the alpha of the colour; red, green and blue stay as the target has them.
    AnimationClip& Alpha(const std::string& path, std::initializer_list<Key<float>> keys);
    /// Any single property with float keys (POSITION_X … COLOR_A).
    AnimationClip& Float(const std::string& path, AnimatedProperty property, std::vector<Key<float>> keys);
    AnimationClip& Sprite(const std::string& path, std::initializer_list<StepKey<std::string>> keys);
    AnimationClip& Active(const std::string& path, std::initializer_list<StepKey<bool>> keys);
    AnimationClip& AddEvent(float time, std::function<void(GameObject&)> callback);

    const std::vector<FloatTrack>& FloatTracks() const { return floatTracks; }
    const std::vector<SpriteTrack>& SpriteTracks() const { return spriteTracks; }
    const std::vector<ActiveTrack>& ActiveTracks() const { return activeTracks; }
    const std::vector<Event>& Events() const { return events; }

    /// Value of a float track at `time` seconds (clamped to its first and last keys).
    static float Sample(const std::vector<Key<float>>& keys, float time);
    /// Value of a discrete track at `time`: the last key at or before it (the first key before that).
    template <class T>
    static const T& SampleStep(const std::vector<StepKey<T>>& keys, float time)
    {
        std::size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].time <= time)
            ++i;
        return keys[i].value;
    }

private:
    void NoteKeyTime(float time);

    std::string name;
    float length = 0;
    float lastKeyTime = 0;
    bool looping = false;
    std::vector<FloatTrack> floatTracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<ActiveTrack> activeTracks;
    std::vector<Event> events;
};

} // namespace engine
