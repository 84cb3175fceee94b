/*
 * Builds animator controllers from XML and works out a curve's value at a given time. Load keeps
 * one result per path; for a new path it hands the text to Parse, which reads the states with
 * their curves and transitions and then checks where the transitions lead. A check that fails
 * throws a MarkupError out of Parse, and Load's Guard ends it there.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "engine/templates/Markup.h"

namespace {

struct LoadedControllers : Singleton<LoadedControllers> {
    // An empty optional marks a path that gave no controller. Map entries stay in place as others
    // are added, so the pointers that Load hands out remain valid.
    std::map<std::string, std::optional<AnimatorController>> ByPath;
};

void Expect(bool holds, const Markup& element, const std::string& problem) {
    if (!holds) throw MarkupError(element.Origin, problem);
}

// Relies on Take removing what it reads, so it must come after the last Take on the element.
void ExpectAllTaken(const Markup& element) {
    for (const auto& [attribute, text] : element.Attributes) Expect(false, element, "unknown attribute " + attribute);
}

template <class Number>
Number ReadNumber(const std::string& text, const Markup& element) {
    const auto number = ParseNumber<Number>(text);
    Expect(number.has_value(), element, "\"" + text + "\" is not a number");
    return *number;
}

Ease ReadEase(Markup& element) {
    const OrderedMap<std::string, Ease> eases = {{"linear", Ease::Linear},    {"in", Ease::InQuad},
                                                 {"out", Ease::OutQuad},      {"smooth", Ease::InOutSine},
                                                 {"circular", Ease::OutCirc}, {"back", Ease::OutBack}};
    const Ease* ease = eases.Find(element.Take("ease", "smooth"));
    Expect(ease, element, "unknown ease");
    return *ease;
}

AnimationCurve ReadCurve(Markup& element) {
    AnimationCurve curve{.Target = element.Take("target"),
                         .Property = AnimatedProperty::Find(element.Take("property")),
                         .Easing = ReadEase(element)};
    Expect(curve.Property, element, "unknown property");
    for (const std::string& key : Words(element.Take("keys"))) {
        const std::vector<std::string> numbers = Split(key, ":,");
        Expect(numbers.size() == 2 || numbers.size() == 3, element, "a key is time:value or time:x,y");
        const float time = ReadNumber<float>(numbers[0], element);
        // AnimationCurve::At searches the keys by time and divides by the gap between two
        // neighbours, so equal or falling times are refused.
        Expect(curve.Keys.empty() || time > curve.Keys.back().Time, element, "the keys' times must rise");
        // With two numbers, back() is numbers[1] again, so x and y are equal: "1:0.5" gives (0.5,
        // 0.5) at time 1, while "1:3,4" gives (3, 4).
        curve.Keys.push_back(
            {time, {ReadNumber<float>(numbers[1], element), ReadNumber<float>(numbers.back(), element)}});
    }
    Expect(!curve.Keys.empty(), element, "a curve needs keys");
    return curve;
}

AnimationState ReadState(Markup& element) {
    Expect(element.Tag == "State", element, "expected a State");
    AnimationState state{.Name = element.Take("name"),
                         .Event = element.Take("event"),
                         .Layer = ReadNumber<int>(element.Take("layer", "0"), element),
                         .IsDefault = element.Take("default") == "true",
                         .Loops = element.Take("loop") == "true"};
    Expect(state.Layer >= 0 && state.Layer < AnimatorController::LayerCount, element, "no such layer");
    // Shorthand for a transition without a parameter, taken at the state's end. It stands before
    // those of the child elements.
    if (const std::string next = element.Take("next"); !next.empty()) state.Transitions.push_back({.To = next});
    ExpectAllTaken(element);

    for (Markup& child : element.Children) {
        if (child.Tag == "Transition") {
            state.Transitions.push_back(
                {child.Take("to"), child.Take("parameter"), ReadNumber<int>(child.Take("equals", "0"), child)});
        } else {
            Expect(child.Tag == "Curve", child, "expected a Curve or a Transition");
            // The last key has the latest time, so the state lasts as long as its longest curve:
            // curves that end at 0.4 and 0.25 give 0.4. Without curves the small default stays.
            state.Length = std::max(state.Length, state.Curves.emplace_back(ReadCurve(child)).Keys.back().Time);
        }
        ExpectAllTaken(child);
    }
    return state;
}

}  // namespace

Vec2 AnimationCurve::At(float time) const {
    // Finds the first key later than the time. Before the first key and from the last one on, the
    // curve holds their values; Keys must not be empty, which ReadCurve ensures.
    const auto after = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (after == Keys.begin()) return Keys.front().Value;
    if (after == Keys.end()) return Keys.back().Value;
    const Key& before = *(after - 1);
    // For linear keys 0:0 and 2:10, time 0.5 is a share of 0.25 and gives 2.5.
    return glm::mix(before.Value, after->Value, Evaluate(Easing, (time - before.Time) / (after->Time - before.Time)));
}

const AnimatorController* AnimatorController::Load(std::string_view path) {
    // The entry is made before reading, so a missing or broken asset is tried and reported once,
    // and later calls return null at once.
    const auto [entry, isNew] = LoadedControllers::Instance().ByPath.try_emplace(std::string(path));
    if (const auto text = isNew ? Resources::Read(path, ".xml") : std::nullopt) {
        Guard("an animator controller", [&] { entry->second = Parse(*text, entry->first + ".xml"); });
    }
    return entry->second ? &*entry->second : nullptr;
}

AnimatorController AnimatorController::Parse(std::string_view text, std::string_view fileName) {
    Markup root = Markup::Parse(text, fileName).at(0);
    Expect(root.Tag == "Controller", root, "expected a Controller");
    AnimatorController controller;
    for (Markup& element : root.Children) controller.States.push_back(ReadState(element));
    // Runs after all states are read, so a transition may name a state further down. It must be on
    // the same layer.
    for (const AnimationState& state : controller.States) {
        for (const auto& transition : state.Transitions) {
            Expect(controller.Find(transition.To, state.Layer), root, "no state " + transition.To + " to go to");
        }
    }
    return controller;
}

// The first match in file order wins. The pointer leads into States and is valid only while that
// vector is unchanged.
const AnimationState* AnimatorController::Find(std::string_view name, int layer) const {
    const auto found = std::ranges::find_if(States, [&](const AnimationState& state) {
        return state.Name == name && (layer == AnyLayer || state.Layer == layer);
    });
    return found == States.end() ? nullptr : &*found;
}
