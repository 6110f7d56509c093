/*
 * Builds keyframe clips and interpolates their float tracks. The builders for position, scale,
 * rotation, colour and alpha split their values into single-number channels and pass through
 * Float, while sprites and active flags go to step tracks that hold a value without blending.
 * Tracks are stored sorted and non-empty, which sampling relies on. Keys and events also push
 * forward the latest known time, which serves as the clip's length when none is set.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine
{
namespace
{
template <class K>
std::vector<K> Sorted(std::vector<K> keys)
{
    // Stable, so two keys at the same time keep the order given: the value arrives at the first
    // and leaves from the second, an instant jump.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
    return keys;
}

// Maps progress 0..1 to eased progress, keeping both ends fixed. At t = 0.25, EASE_IN gives
// 0.0625, EASE_OUT 0.4375 and EASE_IN_OUT 0.15625.
float Shape(Ease ease, float t)
{
    switch (ease)
    {
    case Ease::LINEAR:
        return t;
    case Ease::EASE_IN:
        return t * t;
    case Ease::EASE_OUT:
        return 1 - (1 - t) * (1 - t);
    case Ease::EASE_IN_OUT:
        return t * t * (3 - 2 * t);
    }
    return t;
}

// Each channel copies the key's time and ease, so the components of one vector or colour stay in
// step.
template <class T, class F>
std::vector<Key<float>> Channel(std::initializer_list<Key<T>> keys, F pick)
{
    std::vector<Key<float>> out;
    out.reserve(keys.size());
    for (const auto& k : keys)
        out.push_back({k.time, pick(k.value), k.ease});
    return out;
}
} // namespace

AnimationClip::AnimationClip(std::string name_, float length_, bool looping_)
    : name(std::move(name_)), length(length_), looping(looping_)
{
}

float AnimationClip::Length() const
{
    // An explicit length wins even when keys lie beyond it.
    return length > 0 ? length : lastKeyTime;
}

AnimationClip& AnimationClip::SetLength(float seconds)
{
    // Negative values become 0, which brings back the length derived from the last key.
    length = std::max(0.0f, seconds);
    return *this;
}

AnimationClip& AnimationClip::SetLooping(bool value)
{
    looping = value;
    return *this;
}

void AnimationClip::NoteKeyTime(float time)
{
    lastKeyTime = std::max(lastKeyTime, time);
}

AnimationClip& AnimationClip::Float(const std::string& path, AnimatedProperty property,
                                    std::vector<Key<float>> keys)
{
    // Sample reads the first and last key unchecked, so an empty track must never be stored;
    // SPRITE and ACTIVE have no float value.
    if (keys.empty() || property == AnimatedProperty::SPRITE || property == AnimatedProperty::ACTIVE)
        return *this;
    for (const auto& k : keys)
        NoteKeyTime(k.time);
    // Appends without merging: a second call for the same path and property adds another track.
    floatTracks.push_back({path, property, Sorted(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::Position(const std::string& path, std::initializer_list<Key<Vector2>> keys)
{
    Float(path, AnimatedProperty::POSITION_X, Channel(keys, [](Vector2 v) { return v.x; }));
    return Float(path, AnimatedProperty::POSITION_Y, Channel(keys, [](Vector2 v) { return v.y; }));
}

AnimationClip& AnimationClip::Scale(const std::string& path, std::initializer_list<Key<Vector2>> keys)
{
    Float(path, AnimatedProperty::SCALE_X, Channel(keys, [](Vector2 v) { return v.x; }));
    return Float(path, AnimatedProperty::SCALE_Y, Channel(keys, [](Vector2 v) { return v.y; }));
}

AnimationClip& AnimationClip::Rotation(const std::string& path, std::initializer_list<Key<float>> keys)
{
    return Float(path, AnimatedProperty::ROTATION, std::vector<Key<float>>(keys));
}

AnimationClip& AnimationClip::Color(const std::string& path, std::initializer_list<Key<engine::Color>> keys)
{
    Float(path, AnimatedProperty::COLOR_R, Channel(keys, [](engine::Color c) { return c.r; }));
    Float(path, AnimatedProperty::COLOR_G, Channel(keys, [](engine::Color c) { return c.g; }));
    Float(path, AnimatedProperty::COLOR_B, Channel(keys, [](engine::Color c) { return c.b; }));
    return Float(path, AnimatedProperty::COLOR_A, Channel(keys, [](engine::Color c) { return c.a; }));
}

AnimationClip& AnimationClip::Alpha(const std::string& path, std::initializer_list<Key<float>> keys)
{
    return Float(path, AnimatedProperty::COLOR_A, std::vector<Key<float>>(keys));
}

AnimationClip& AnimationClip::Sprite(const std::string& path,
                                     std::initializer_list<StepKey<std::string>> keys)
{
    // SampleStep indexes the first key even at time 0, so empty lists are dropped here too.
    if (keys.size() == 0)
        return *this;
    for (const auto& k : keys)
        NoteKeyTime(k.time);
    spriteTracks.push_back({path, Sorted(std::vector<StepKey<std::string>>(keys))});
    return *this;
}

AnimationClip& AnimationClip::Active(const std::string& path, std::initializer_list<StepKey<bool>> keys)
{
    if (keys.size() == 0)
        return *this;
    for (const auto& k : keys)
        NoteKeyTime(k.time);
    activeTracks.push_back({path, Sorted(std::vector<StepKey<bool>>(keys))});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void(GameObject&)> callback)
{
    // An event after the last key lengthens a clip that has no explicit length.
    NoteKeyTime(time);
    events.push_back({time, std::move(callback)});
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return *this;
}

float AnimationClip::Sample(const std::vector<Key<float>>& keys, float time)
{
    // These two clamps also guarantee that the search below finds a key with another before it.
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key<float>& k) { return t < k.time; });
    const Key<float>& a = *(next - 1);
    const Key<float>& b = *next;
    float span = b.time - a.time;
    // Keys (1 s, 10) and (3 s, 20) at 1.5 s give t = 0.25: 12.5 when linear, 10.625 with EASE_IN.
    float t = span > 0 ? (time - a.time) / span : 1;
    return a.value + (b.value - a.value) * Shape(a.ease, t);
}

} // namespace engine
