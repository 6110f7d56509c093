#pragma once

#include "engine/Module.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine
{

class Engine;
class GameObject;
class AnimationModule;

enum class AnimatorUpdateMode
{
    NORMAL,       ///< game time: stops while the time scale is 0
    UNSCALED_TIME ///< real time: goes on while the game is paused
};

/// A state machine of animation clips driven by named triggers. Animators are evaluated once per frame
/// at Phase::ANIMATION (after routines) by the engine's AnimationModule, in the order they were enabled.
///
///     auto& corpo = object.AddComponent<engine::Animator>();
///     corpo.AddState("neutro", clipNeutro);                       // the first state is the default
///     corpo.AddState("pulo", clipPulo).ReturnsTo("neutro");       // one-shot: back to idle at its end
///     corpo.AddAnyStateTransition("gatilho_pulo", "pulo");
///     corpo.SetTrigger("gatilho_pulo");
///
/// Triggers: SetTrigger records a trigger; at the next evaluation the pending triggers are tried in the
/// order they were set, and the first one that matches a transition (from any state, or from the current
/// state) is taken and consumed; at most one transition is taken per frame. A trigger that matches no
/// transition stays pending until a later transition uses it or ResetTrigger clears it. Setting a trigger
/// that is already pending does nothing. A transition may lead to the current state: the state restarts.
///
/// Poses: a state writes only what its clip animates. When the state changes, every property that an
/// earlier state animated and the new one does not goes back to the value it had before any state
/// animated it (so an empty idle clip brings the jump back to the ground).
///
/// Disabling the animator (or its object) keeps its state, time and pending triggers; Instantiate copies
/// the states and transitions, and the copy starts afresh in the default state.
class Animator : public Behaviour<Animator>
{
public:
    struct State
    {
        std::string name;
        std::shared_ptr<const AnimationClip> clip; ///< may be empty: a state that animates nothing
        float speed = 1;
        std::string returnsTo; ///< empty: the state stays until a transition leaves it
        float exitTime = 1;    ///< normalised time at which a one-shot returns

        State& Speed(float value)
        {
            speed = value;
            return *this;
        }
        /// Makes this a one-shot state: at `exitTime` (normalised, 1 = the clip's end) it goes to `state`.
        State& ReturnsTo(const std::string& state, float exitAt = 1)
        {
            returnsTo = state;
            exitTime = exitAt;
            return *this;
        }
    };
    struct Transition
    {
        std::string from; ///< empty: from any state
        std::string trigger;
        std::string to;
    };

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    /// Multiplies every state's speed.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::NORMAL;

    /// The returned reference stays valid while the animator lives (for chaining ReturnsTo and Speed).
    State& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1);
    /// The state entered first (the first state added, unless set).
    void SetDefaultState(const std::string& name);
    const std::string& DefaultState() const;
    Animator& AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
    Animator& AddAnyStateTransition(const std::string& trigger, const std::string& to);

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;

    /// Switches to `state` at once (CurrentState() reports it immediately); the pose follows at this
    /// frame's evaluation. An unknown state logs a warning and changes nothing.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const;
    bool IsInState(const std::string& state) const;
    /// Seconds into the current state (wraps at the end of a looping clip).
    float CurrentStateTime() const { return time; }
    /// Length in seconds of the clip of `state` (0 for an unknown state or one without a clip).
    float GetClipLength(const std::string& state) const;
    /// In the order they were added.
    std::vector<std::string> StateNames() const;

    /// Advances by `deltaSeconds` (before speed), applies transitions and writes the pose. The frame calls
    /// it; tests and tools may too.
    void Evaluate(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    int IndexOf(const std::string& state) const;
    int DefaultIndex() const;
    void EnsureEntered();
    void Enter(int index, float startTime);
    bool TakeTransition();
    void Sample();
    void RestoreDefaults(const AnimationClip* clip);
    GameObject* Resolve(const std::string& path);
    void CollectEvents(float from, float to, bool inclusive,
                       std::vector<const AnimationClip::Event*>& out) const;

    /// The value a property had before any state animated it.
    struct DefaultValue
    {
        float number = 0;
        std::string sprite;
        bool active = true;
    };

    std::deque<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;
    /// Copied with the animator: values relative to its own hierarchy.
    std::map<std::pair<std::string, AnimatedProperty>, DefaultValue> defaults;

    // Runtime, not copied.
    int current = -1;
    int sampledState = -1;
    /// Per state: every track's default is already recorded (entries of `defaults` never go), so Sample
    /// need not look them up again each frame.
    std::vector<bool> defaultsRecorded;
    float time = 0;
    bool justEntered = false;
    std::vector<std::string> pending;
    std::unordered_map<std::string, Handle<GameObject>> targets;
    std::set<std::string> warnedPaths;
    std::weak_ptr<AnimationModule> registry;
};

/// The animators of one engine, evaluated at ANIMATION in the order they were enabled.
class AnimationModule : public Module
{
public:
    std::vector<Slot> Slots() const override { return {{Phase::ANIMATION, 0}}; }
    void Run(Phase phase) override;

    std::vector<Handle<Animator>> animators;

private:
    /// This frame's animators (enabling one during the pass waits for the next); kept for its memory.
    std::vector<Handle<Animator>> due;
};

} // namespace engine
