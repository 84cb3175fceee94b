/*
 * Runs one state per layer: Enter records rest values and poses the nodes, Advance moves the time
 * and follows transitions, and Leave restores what Enter recorded. Behaviours and event listeners
 * are called in the middle of this and may switch states themselves, so each layer counts its
 * entries to reveal such a switch.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/scene/Fields.h"

template <>
struct FieldType<const AnimatorController*> {
    static const AnimatorController* Parse(std::string_view path, const Node&) {
        if (const AnimatorController* controller = AnimatorController::Load(path)) return controller;
        RejectField(path, "an animator controller");
    }
};

namespace {

template <class Call>
void ForEachBehaviour(const Node& node, const AnimationState& state, Call call) {
    // A call may destroy other behaviours of the node, so each handle is checked just before its
    // use.
    for (const Handle<StateBehaviour>& behaviour : node.GetComponents<StateBehaviour>()) {
        if (behaviour && behaviour->State == state.Name) call(*behaviour);
    }
}

}  // namespace

void Animator::Play(std::string_view state, int layer) {
    if (const AnimationState* found = _controller ? _controller->Find(state, layer) : nullptr) return Enter(*found);
    Console::Warning("{} has no animation state {}", GetNode().Path(), state);
}

void Animator::Continue(std::string_view state) {
    if (!IsPlaying(state)) Play(state, AnimatorController::AnyLayer);
}

void Animator::Stop() {
    // If two layers drive one property, the later one may have recorded the earlier one's pose as
    // its rest value. Undoing them in reverse brings back the original: with alpha 1 posed to 0.5
    // by layer 0, layer 1 restores 0.5 and layer 0 then restores 1.
    for (Layer& layer : _layers | std::views::reverse) Leave(layer);
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->Find(state, AnimatorController::AnyLayer);
}

// A state that has ended still holds its last pose but no longer counts as playing, so Continue
// starts it again.
bool Animator::IsPlaying(std::string_view state) const {
    return std::ranges::any_of(
        _layers, [&](const Layer& layer) { return layer.State && layer.State->Name == state && !layer.Ended; });
}

void Animator::SetController(const AnimatorController* controller) {
    // The layers point into the old controller's states and curves, so they are emptied before it
    // is replaced.
    Stop();
    _controller = controller;
    if (IsRunning()) OnEnable();
}

// An unset parameter reads as 0, so a transition that waits for 0 can fire without any SetInteger.
int Animator::GetInteger(const std::string& parameter) const {
    const auto found = _integers.find(parameter);
    return found == _integers.end() ? 0 : found->second;
}

void Animator::Describe(Fields& field) {
    field("controller", _controller);
    field("unscaled", _unscaled);
}

void Animator::OnEnable() {
    if (!_controller) return;
    for (const AnimationState& state : _controller->States) {
        // Fills only empty layers, so a state already playing there is not interrupted.
        if (state.IsDefault && !_layers[state.Layer].State) Enter(state);
    }
}

void Animator::Update() {
    for (Layer& layer : _layers) {
        if (layer.State) Advance(layer, _unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime());
    }
}

void Animator::Enter(const AnimationState& state) {
    Layer& layer = _layers[state.Layer];
    // Comes before the bindings are made; otherwise the old state's pose would be recorded as the
    // rest value.
    Leave(layer);
    layer.State = &state;
    for (const AnimationCurve& curve : state.Curves) {
        Node* target = curve.Target.empty() ? &GetNode() : GetNode().FindDeep(curve.Target).Get();
        if (target) layer.Bindings.push_back({&curve, target, curve.Property->Get(*target)});
    }
    Pose(layer);
    // Last, since a hook may call Play and replace the state just set up.
    ForEachBehaviour(GetNode(), state, [this](StateBehaviour& behaviour) { behaviour.OnStateEnter(*this); });
}

void Animator::Leave(Layer& layer) {
    for (const auto& [curve, target, rest] : layer.Bindings) {
        if (target) curve->Property->Set(*target, rest);
    }
    // Clears the layer but carries the count on, which is how Advance notices the change.
    layer = {.Entries = layer.Entries + 1};
}

void Animator::Advance(Layer& layer, float seconds) {
    const AnimationState& state = *layer.State;
    const int entries = layer.Entries;
    bool reachedEnd = false;
    if (!layer.Ended) {
        const double playsBefore = std::floor(layer.Time);
        // Time is in plays: with a length of 2 seconds, 0.3 seconds move 0.9 to 1.05, and the
        // whole number passed marks the end.
        layer.Time += seconds / state.Length;
        reachedEnd = std::floor(layer.Time) > playsBefore;
        layer.Ended = reachedEnd && !state.Loops;
        Pose(layer);
        ForEachBehaviour(GetNode(), state,
                         [&](StateBehaviour& hook) { hook.OnStateUpdate(*this, static_cast<float>(layer.Time)); });
    }
    if (reachedEnd && layer.Entries == entries && !state.Event.empty()) OnEvent.Invoke(state.Event);
    // A hook or listener has entered or left a state, so the layer no longer belongs to the one
    // advanced here.
    if (layer.Entries != entries) return;
    if (const AnimationState* next = NextState(layer, reachedEnd)) Enter(*next);
}

void Animator::Pose(const Layer& layer) const {
    // An ended state is held at exactly 1; the fraction of 1.05 would show it near its start
    // again.
    const auto plays = static_cast<float>(layer.Ended ? 1 : layer.Time - std::floor(layer.Time));
    for (const auto& [curve, target, rest] : layer.Bindings) {
        const Vec2 value = curve->At(plays * layer.State->Length);
        if (target) curve->Property->Set(*target, curve->Property->IsOffset ? rest + value : value);
    }
}

const AnimationState* Animator::NextState(const Layer& layer, bool reachedEnd) const {
    // The first match in table order wins. A transition without a parameter waits for the end,
    // while one with a parameter fires as soon as the value matches, even after the state has
    // ended.
    for (const auto& [to, parameter, value] : layer.State->Transitions) {
        if (parameter.empty() ? reachedEnd : GetInteger(parameter) == value)
            return _controller->Find(to, layer.State->Layer);
    }
    return nullptr;
}

void StateBehaviour::Describe(Fields& field) { field("state", State); }
