/*
 * Runs clip state machines and writes their pose onto scene objects. AnimationModule::Run calls
 * Evaluate on the registered animators; Evaluate advances the time, collects the events passed,
 * changes state through returnsTo or a pending trigger, and has Sample write the pose before the
 * event callbacks run. Enter switches the state, and Sample notices the switch by comparing
 * current with sampledState. Values from before the animation are kept in defaults, which must be
 * filled before the first write to a property, as RestoreDefaults relies on them. Targets are
 * looked up by path through Resolve and cached as handles.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Interfaces.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine
{

void AnimationModule::Run(Phase)
{
    // Iterates over a copy because callbacks may enable or disable animators, which changes the
    // registered list. One disabled during the pass is still in the copy, so the state is checked
    // again just before its turn.
    due.assign(animators.begin(), animators.end());
    for (auto& h : due)
        if (Animator* a = h.Get(); a && a->IsActiveAndEnabled() && !a->IsDestroyMarked())
        {
            float dt =
                a->updateMode == AnimatorUpdateMode::NORMAL ? Time::DeltaTime() : Time::UnscaledDeltaTime();
            Engine::Guard("Animator", a, [a, dt] { a->Evaluate(dt); });
        }
    // OnDisable takes handles out by itself; this drops those whose animator is gone. It must wait
    // until the loop is over.
    animators.erase(std::remove_if(animators.begin(), animators.end(), [](const auto& h) { return !h; }),
                    animators.end());
}

namespace
{
// Tolerance for float time accumulated frame by frame (a 0.3 s clip ends after 18 steps, not 19).
constexpr float TimeEpsilon = 1e-5f;

// A state without a clip counts as 0 seconds long, so with returnsTo set its exit time is also 0
// and it returns at its first evaluation.
float ClipLength(const Animator::State& state)
{
    return state.clip ? state.clip->Length() : 0;
}
} // namespace

// Runtime members keep their initial values, so the copy has no current state and is not
// registered. The defaults do come along: a copy made in mid-animation would otherwise record the
// animated pose as the resting one.
Animator::Animator(const Animator& other)
    : Behaviour<Animator>(other), speed(other.speed), updateMode(other.updateMode), states(other.states),
      transitions(other.transitions), defaultState(other.defaultState), defaults(other.defaults)
{
}

Animator::~Animator() = default;

Animator::State& Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                                    float stateSpeed)
{
    // A repeated name replaces the clip and speed in place. The index stays the same, so current
    // still points to the right state, and returnsTo and exitTime keep their earlier values.
    if (int i = IndexOf(name); i >= 0)
    {
        Log::Warning("Animator: estado repetido '" + name + "'");
        states[static_cast<std::size_t>(i)].clip = std::move(clip);
        states[static_cast<std::size_t>(i)].speed = stateSpeed;
        return states[static_cast<std::size_t>(i)];
    }
    State state;
    state.name = name;
    state.clip = std::move(clip);
    state.speed = stateSpeed;
    // A deque keeps references to its elements valid on push_back, which a vector would not;
    // callers hold on to the returned State.
    states.push_back(std::move(state));
    return states.back();
}

void Animator::SetDefaultState(const std::string& name)
{
    // Stored without a check, so it may name a state that is added later. It has no effect on an
    // animator that has already entered a state.
    defaultState = name;
}

const std::string& Animator::DefaultState() const
{
    // Gives the returned reference something lasting to point to when there are no states.
    static const std::string none;
    int i = DefaultIndex();
    return i < 0 ? none : states[static_cast<std::size_t>(i)].name;
}

Animator& Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to)
{
    // The names are resolved when a trigger is tried, so transitions may be added before their
    // states. Among those matching the same trigger, the one added first wins.
    transitions.push_back({from, trigger, to});
    return *this;
}

Animator& Animator::AddAnyStateTransition(const std::string& trigger, const std::string& to)
{
    return AddTransition("", trigger, to);
}

void Animator::SetTrigger(const std::string& trigger)
{
    // Keeps a trigger in the list at most once, so that erasing one entry in TakeTransition uses
    // it up entirely.
    if (!IsTriggerSet(trigger))
        pending.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger)
{
    pending.erase(std::remove(pending.begin(), pending.end(), trigger), pending.end());
}

bool Animator::IsTriggerSet(const std::string& trigger) const
{
    return std::find(pending.begin(), pending.end(), trigger) != pending.end();
}

void Animator::Play(const std::string& state, float normalizedTime)
{
    int i = IndexOf(state);
    if (i < 0)
    {
        Log::Warning("Animator em '" + GetGameObject().name + "': estado desconhecido '" + state + "'");
        return;
    }
    // Turns the fraction into seconds: 0.5 in a 2 s clip starts at 1 s. Pending triggers are kept,
    // so one of them may leave this state at the next evaluation.
    Enter(i, normalizedTime * ClipLength(states[static_cast<std::size_t>(i)]));
}

const std::string& Animator::CurrentState() const
{
    // Before the first evaluation nothing has been entered yet; the default state is reported
    // without entering it.
    if (current >= 0)
        return states[static_cast<std::size_t>(current)].name;
    return DefaultState();
}

bool Animator::IsInState(const std::string& state) const
{
    // With no states CurrentState gives an empty string, which would otherwise match an empty
    // argument.
    return !states.empty() && CurrentState() == state;
}

float Animator::GetClipLength(const std::string& state) const
{
    int i = IndexOf(state);
    return i < 0 ? 0 : ClipLength(states[static_cast<std::size_t>(i)]);
}

std::vector<std::string> Animator::StateNames() const
{
    std::vector<std::string> names;
    for (const auto& s : states)
        names.push_back(s.name);
    return names;
}

int Animator::IndexOf(const std::string& state) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state)
            return static_cast<int>(i);
    return -1;
}

int Animator::DefaultIndex() const
{
    if (states.empty())
        return -1;
    // An unknown default name falls back to the first state, so the result is -1 only when there
    // are no states.
    int i = defaultState.empty() ? 0 : IndexOf(defaultState);
    return i < 0 ? 0 : i;
}

void Animator::EnsureEntered()
{
    // Entering is put off until evaluation so that states can be added after the component is
    // enabled. A state chosen earlier with Play is left alone.
    if (current < 0 && !states.empty())
        Enter(DefaultIndex(), 0);
}

void Animator::Enter(int index, float startTime)
{
    // Leaves sampledState untouched, as Sample needs the difference to restore defaults.
    // justEntered makes the next evaluation show the start time instead of advancing past it.
    current = index;
    time = startTime;
    justEntered = true;
}

void Animator::OnEnable()
{
    // Without a current engine the animator is not registered, but Evaluate can still be called
    // directly.
    if (!Engine::HasCurrent())
        return;
    auto shared = registry.lock();
    if (!shared)
    {
        shared = Engine::Current().SharedModule<AnimationModule>();
        if (!shared)
            throw Error("Módulo de animação ausente");
        // Held weakly: the animator does not keep the module alive, and OnDisable can reach the
        // list without asking for the current engine.
        registry = shared;
    }
    Handle<Animator> self(this);
    // A second entry would evaluate the animator twice per frame and double its speed.
    if (std::find(shared->animators.begin(), shared->animators.end(), self) == shared->animators.end())
        shared->animators.push_back(self);
}

void Animator::OnDisable()
{
    if (auto shared = registry.lock())
    {
        Handle<Animator> self(this);
        auto& list = shared->animators;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    }
}

// Appends the current state's events in (from, to], or in [from, to] when inclusive. The open
// start keeps an event on a frame boundary from firing twice: with steps 0.4 to 0.5 and 0.5 to
// 0.6, an event at 0.5 belongs to the first one. Call it after Enter to get the new state's
// events.
void Animator::CollectEvents(float from, float to, bool inclusive,
                             std::vector<const AnimationClip::Event*>& out) const
{
    const State& state = states[static_cast<std::size_t>(current)];
    if (!state.clip || state.clip->Events().empty())
        return;
    float length = state.clip->Length();
    auto inRange = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
    // Here play time and clip time are the same, so event times compare directly. This also keeps
    // a zero length away from the division below.
    if (!state.clip->IsLooping() || length <= 0)
    {
        for (const auto& e : state.clip->Events())
            if (inRange(e.time))
                out.push_back(&e);
        return;
    }
    // Looping: the play time counts loops, so an event fires once per pass. A huge step fires few.
    auto first = static_cast<long>(std::floor(std::max(0.0f, from) / length));
    // Covers at most five passes. For a 1 s clip stepping from 0.9 to 2.2, cycles 0 to 2 are
    // tried: an event at 0.1 fires at 1.1 and 2.1, one at 0.5 just at 1.5.
    auto last = std::min(first + 4, static_cast<long>(std::floor(to / length)));
    for (long cycle = first; cycle <= last; ++cycle)
        for (const auto& e : state.clip->Events())
            if (e.time < length && inRange(static_cast<float>(cycle) * length + e.time))
                out.push_back(&e);
}

bool Animator::TakeTransition()
{
    const std::string& from = states[static_cast<std::size_t>(current)].name;
    // Triggers are the outer loop, so the order in which they were set outranks the order of the
    // transitions.
    for (std::size_t p = 0; p < pending.size(); ++p)
        for (const auto& t : transitions)
        {
            if (t.trigger != pending[p] || !(t.from.empty() || t.from == from))
                continue;
            int to = IndexOf(t.to);
            // A transition to an unknown state is passed over and does not use up the trigger.
            if (to < 0)
                continue;
            // Erasing shifts the list being walked, so the method must return right after this.
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(p));
            Enter(to, 0);
            return true;
        }
    return false;
}

void Animator::Evaluate(float deltaSeconds)
{
    EnsureEntered();
    if (current < 0)
        return;
    // Events are gathered here and fired at the end, so that callbacks cannot change the state
    // halfway through. Events of a state left in this same evaluation still fire.
    std::vector<const AnimationClip::Event*> events;

    const State* state = &states[static_cast<std::size_t>(current)];
    // The first evaluation after Enter does not advance: the start pose gets its frame, and events
    // exactly at the start time fire, which the open range below would miss.
    if (justEntered)
        CollectEvents(time, time, true, events);
    else
    {
        float before = time;
        time += deltaSeconds * speed * state->speed;
        CollectEvents(before, time, false, events);
    }
    justEntered = false;

    if (!state->returnsTo.empty())
    {
        // With exitTime 0.5 and a 2 s clip the state returns at 1 s. An unknown returnsTo gives
        // index -1 and the state simply stays.
        float end = state->exitTime * ClipLength(*state);
        int back = IndexOf(state->returnsTo);
        if (back >= 0 && time >= end - TimeEpsilon)
        {
            if (time < end)
                CollectEvents(time, end, false, events); // an event at the very end still fires
            // The overshoot carries over so that no time is lost: ending at 0.3 with time at 0.32
            // starts the next state at 0.02. The tolerance can leave time slightly below end,
            // hence the clamp to 0.
            Enter(back, std::max(0.0f, time - end));
            // Enter has changed current, so this collects from the state returned to, including
            // its events at 0 and within the overshoot.
            CollectEvents(0, time, true, events);
            // Its start has just been handled; leaving the flag set would hold the next evaluation
            // back and could fire an event twice.
            justEntered = false;
        }
    }

    // Tried after the return, so triggers are matched against the state returned to. Both changes
    // can happen in one evaluation, and just the last state is sampled.
    if (TakeTransition())
    {
        CollectEvents(0, 0, true, events);
        justEntered = false;
    }

    Sample();
    // Wrap looping time so hours of idle keep float precision.
    if (const State& now = states[static_cast<std::size_t>(current)];
        now.clip && now.clip->IsLooping() && now.clip->Length() > 0 && time >= now.clip->Length())
        time = std::fmod(time, now.clip->Length());

    // The pose is written and the time wrapped by now, so a callback may call Play or SetTrigger;
    // the effect shows at the next evaluation.
    GameObject& self = GetGameObject();
    for (const auto* e : events)
        if (e->callback)
            Engine::Guard("evento de animação", this, [&] { e->callback(self); });
}

GameObject* Animator::Resolve(const std::string& path)
{
    GameObject& self = GetGameObject();
    if (path.empty())
        return &self;
    auto it = targets.find(path);
    if (it != targets.end())
    {
        // A handle that no longer gives an object is dropped and the path is searched again, so a
        // recreated child is picked up.
        if (GameObject* o = it->second.Get())
            return o;
        targets.erase(it);
    }
    if (GameObject* found = self.Find(path))
    {
        targets[path] = Handle<GameObject>(found);
        return found;
    }
    // Misses are not cached, so an object added later is found. The set limits the warning to once
    // per path, since the search repeats each frame.
    if (warnedPaths.insert(path).second)
        Log::Warning("Animator em '" + self.name + "': objeto '" + path + "' não encontrado");
    return nullptr;
}

namespace
{
// Returns false and leaves out untouched when there is no number to read, as for a colour on an
// object without a ColorTarget. Sample then records no default and tries again later.
bool ReadFloat(GameObject& target, AnimatedProperty property, float& out)
{
    const Transform& tr = target.GetTransform();
    switch (property)
    {
    case AnimatedProperty::POSITION_X:
        out = tr.LocalPosition().x;
        return true;
    case AnimatedProperty::POSITION_Y:
        out = tr.LocalPosition().y;
        return true;
    case AnimatedProperty::ROTATION:
        out = tr.LocalRotation();
        return true;
    case AnimatedProperty::SCALE_X:
        out = tr.LocalScale().x;
        return true;
    case AnimatedProperty::SCALE_Y:
        out = tr.LocalScale().y;
        return true;
    case AnimatedProperty::COLOR_R:
    case AnimatedProperty::COLOR_G:
    case AnimatedProperty::COLOR_B:
    case AnimatedProperty::COLOR_A:
        if (auto* c = target.GetComponent<ColorTarget>())
        {
            Color color = c->GetColor();
            out = property == AnimatedProperty::COLOR_R   ? color.r
                  : property == AnimatedProperty::COLOR_G ? color.g
                  : property == AnimatedProperty::COLOR_B ? color.b
                                                          : color.a;
            return true;
        }
        return false;
    case AnimatedProperty::SPRITE:
    case AnimatedProperty::ACTIVE:
        break;
    }
    return false;
}

/// f on each live component of `target` that is a T, in order; unlike GetComponents, allocates nothing (this
/// runs for every track of every animator each frame).
template <class T, class F>
void EachOf(GameObject& target, F&& f)
{
    // Walks by index and reads the size again on each step, so a component added by f does not
    // break the loop.
    const auto& list = target.Components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* t = dynamic_cast<T*>(list[i].get()); t && !list[i]->IsDestroyMarked())
            f(t);
}

void WriteFloat(GameObject& target, AnimatedProperty property, float v)
{
    Transform& tr = target.GetTransform();
    switch (property)
    {
    case AnimatedProperty::POSITION_X:
        // The other axis is read back and kept, so separate X and Y tracks combine instead of
        // overwriting each other.
        tr.SetLocalPosition({v, tr.LocalPosition().y});
        break;
    case AnimatedProperty::POSITION_Y:
        tr.SetLocalPosition({tr.LocalPosition().x, v});
        break;
    case AnimatedProperty::ROTATION:
        tr.SetLocalRotation(v);
        break;
    case AnimatedProperty::SCALE_X:
        tr.SetLocalScale({v, tr.LocalScale().y});
        break;
    case AnimatedProperty::SCALE_Y:
        tr.SetLocalScale({tr.LocalScale().x, v});
        break;
    case AnimatedProperty::COLOR_R:
    case AnimatedProperty::COLOR_G:
    case AnimatedProperty::COLOR_B:
    case AnimatedProperty::COLOR_A:
        EachOf<ColorTarget>(target,
                            [&](ColorTarget* c)
                            {
                                Color color = c->GetColor();
                                float& channel = property == AnimatedProperty::COLOR_R   ? color.r
                                                 : property == AnimatedProperty::COLOR_G ? color.g
                                                 : property == AnimatedProperty::COLOR_B ? color.b
                                                                                         : color.a;
                                // Sampling repeats each frame; the setter is called only when the
                                // value differs. WriteSprite and WriteActive do the same.
                                if (channel != v)
                                {
                                    channel = v;
                                    c->SetColor(color);
                                }
                            });
        break;
    case AnimatedProperty::SPRITE:
    case AnimatedProperty::ACTIVE:
        break;
    }
}

void WriteSprite(GameObject& target, const std::string& sprite)
{
    EachOf<SpriteTarget>(target,
                         [&](SpriteTarget* s)
                         {
                             if (s->GetSprite() != sprite)
                                 s->SetSprite(sprite);
                         });
}

void WriteActive(GameObject& target, bool active)
{
    if (target.ActiveSelf() != active)
        target.SetActive(active);
}

// Tells whether the clip has a track for this exact path and property. A null clip has none, so
// RestoreDefaults then puts everything back.
bool Animates(const AnimationClip* clip, const std::string& path, AnimatedProperty property)
{
    if (!clip)
        return false;
    if (property == AnimatedProperty::SPRITE)
        return std::any_of(clip->SpriteTracks().begin(), clip->SpriteTracks().end(),
                           [&](const auto& t) { return t.path == path; });
    if (property == AnimatedProperty::ACTIVE)
        return std::any_of(clip->ActiveTracks().begin(), clip->ActiveTracks().end(),
                           [&](const auto& t) { return t.path == path; });
    return std::any_of(clip->FloatTracks().begin(), clip->FloatTracks().end(),
                       [&](const auto& t) { return t.path == path && t.property == property; });
}
} // namespace

void Animator::RestoreDefaults(const AnimationClip* clip)
{
    // Goes through the defaults of all states sampled so far, not just the last one.
    for (const auto& [key, value] : defaults)
    {
        // Sample writes these right afterwards, so restoring them would only cause a needless
        // change. If earlier states moved POSITION_Y and COLOR_A and the new clip has COLOR_A,
        // only POSITION_Y goes back.
        if (Animates(clip, key.first, key.second))
            continue;
        GameObject* target = Resolve(key.first);
        if (!target)
            continue;
        if (key.second == AnimatedProperty::SPRITE)
            WriteSprite(*target, value.sprite);
        else if (key.second == AnimatedProperty::ACTIVE)
            WriteActive(*target, value.active);
        else
            WriteFloat(*target, key.second, value.number);
    }
}

void Animator::Sample()
{
    const State& state = states[static_cast<std::size_t>(current)];
    if (sampledState != current)
    {
        // Whatever the previous states moved and this one does not goes back to how it was.
        RestoreDefaults(state.clip.get());
        // Set also on the first sample, when it was -1; in a copied animator that first restore
        // clears the pose inherited from the source.
        sampledState = current;
    }
    if (!state.clip)
        return;
    const AnimationClip& clip = *state.clip;
    float length = clip.Length();
    float t = time;
    // A looping clip wraps, so 2.5 s in a 1 s clip samples 0.5; other clips hold their last pose
    // past the end.
    if (clip.IsLooping() && length > 0)
        t = std::fmod(t, length);
    else
        t = std::min(t, length);

    const auto index = static_cast<std::size_t>(current);
    // States may be added at run time; growing the list keeps the flags already set.
    if (defaultsRecorded.size() < states.size())
        defaultsRecorded.resize(states.size(), false);
    const bool recorded = defaultsRecorded[index];
    bool all = true; // every default of this state's tracks is known after this pass
    for (const auto& track : clip.FloatTracks())
        if (GameObject* target = Resolve(track.path))
        {
            // The value must be read before the write below, or the animated one would become the
            // default. An existing entry is kept, because another state may have animated the
            // property since.
            if (!recorded)
                if (auto key = std::make_pair(track.path, track.property); !defaults.count(key))
                {
                    DefaultValue d;
                    if (ReadFloat(*target, track.property, d.number))
                        defaults[key] = d;
                    else
                        all = false;
                }
            WriteFloat(*target, track.property, AnimationClip::Sample(track.keys, t));
        }
        else
            all = false;
    for (const auto& track : clip.SpriteTracks())
        if (GameObject* target = Resolve(track.path))
        {
            if (!recorded)
                if (auto key = std::make_pair(track.path, AnimatedProperty::SPRITE); !defaults.count(key))
                {
                    // Without a SpriteTarget there is nothing to record yet; clearing the flag
                    // makes the next frame look again.
                    if (auto* s = target->GetComponent<SpriteTarget>())
                        defaults[key].sprite = s->GetSprite();
                    else
                        all = false;
                }
            WriteSprite(*target, AnimationClip::SampleStep(track.keys, t));
        }
        else
            all = false;
    for (const auto& track : clip.ActiveTracks())
        if (GameObject* target = Resolve(track.path))
        {
            if (!recorded)
                if (auto key = std::make_pair(track.path, AnimatedProperty::ACTIVE); !defaults.count(key))
                    defaults[key].active = target->ActiveSelf();
            WriteActive(*target, AnimationClip::SampleStep(track.keys, t));
        }
        else
            all = false;
    // Set only once each target was found and read. A child that appears later thus still gets its
    // default recorded before its first write.
    if (!recorded && all)
        defaultsRecorded[index] = true;
}

} // namespace engine
