#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Plays the states of a controller on its node's subtree, one state per layer. A state's properties go back to
/// their rest values when it is left, and when the node is deactivated.
class Animator : public Component {
public:
    /// Plays a state from its start. An unknown state is logged.
    void Play(std::string_view state, int layer = 0);
    /// Plays a state on the first layer that has it; if it is playing already, it goes on.
    void Continue(std::string_view state);
    /// Leaves all states without raising their end events.
    void Stop();
    bool HasState(std::string_view state) const;
    bool IsPlaying(std::string_view state) const;

    void SetController(const AnimatorController* controller);
    void SetInteger(const std::string& parameter, int value) { _integers[parameter] = value; }
    int GetInteger(const std::string& parameter) const;

    void Describe(Fields& field) override;

    /// Gives a state's `event` each time the state reaches its end.
    Signal<const std::string&> OnEvent;

private:
    struct Binding {
        const AnimationCurve* Curve;
        Handle<Node> Target;
        Vec2 Rest;
    };

    struct Layer {
        const AnimationState* State = nullptr;
        std::vector<Binding> Bindings;
        double Time = 0;  ///< In full plays of the state.
        bool Ended = false;
        int Entries = 0;  ///< Shows whether a callback has entered another state.
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    void Enter(const AnimationState& state);
    void Leave(Layer& layer);
    void Advance(Layer& layer, float seconds);
    void Pose(const Layer& layer) const;
    const AnimationState* NextState(const Layer& layer, bool reachedEnd) const;

    const AnimatorController* _controller = nullptr;
    bool _unscaled = false;
    std::array<Layer, AnimatorController::LayerCount> _layers;
    std::map<std::string, int> _integers;
};

/// Hooks into one state, named by the field `state`, of the Animator on the same node.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator&) {}
    /// The time counts full plays of the state.
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) {}

    void Describe(Fields& field) override;

    std::string State;
};
