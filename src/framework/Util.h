#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

/// Small exact rules that every layer leans on. Times are Unix seconds.
namespace Util {

std::int64_t GetTimestamp();
/// "01天03时" while a day or more remains, else "05时".
std::string GetDayTimeCountDown(std::int64_t endTime);
/// "36:05:09"
std::string GetTimeCountDown(std::int64_t endTime);
/// At least 1, so that a timer set from it never fires at once.
int GetTimeCountDownSeconds(std::int64_t endTime);
/// A duration as "hh:mm:ss" without its whole days.
std::string GetTimeStr(std::int64_t seconds);
/// "2024-01-31 23:05:09" in UTC.
std::string GetTotalTimeStr(std::int64_t time);

float MiniSecondToSecond(int milliseconds);
/// Rounds up.
int SecondToMiniSecond(float seconds);

/// Within 0.01.
bool IsEquals(float a, float b);
bool IsNumber(std::string_view text, int& value);
bool IsSubLayer(int layer, std::uint32_t mask);

std::string CalculateMD5(std::string_view text);
std::string GenerateSignature(const std::string& packageId, const std::string& time, const std::string& key);

/// Calls back after so many seconds of scaled time, unless the owner is gone by then.
void RunLater(const Object* owner, float seconds, Action callback);

/// Weighted picks: the first key whose running total of weights reaches the roll. A failure is logged and gives 0.
int GetWeightId(const OrderedMap<int, float>& weights);
int GetWeightId(const OrderedMap<int, int>& weights);
int GetWeightId(const OrderedMap<int, int>& weights, int roll);
int GetWeightId(const OrderedMap<int, int>& weights, RandomGenerator& generator);

template <class T>
T GetWeight(const OrderedMap<T, int>& weights) {
    // Numbered from 1, because 0 is a failed pick.
    OrderedMap<int, int> byNumber;
    for (int number = 0; const auto& [key, weight] : weights) byNumber[++number] = weight;
    const int picked = GetWeightId(byNumber);
    return picked > 0 ? weights.begin()[picked - 1].first : T{};
}

template <class T>
std::vector<T> GetRandomList(std::vector<T> remaining) {
    std::vector<T> shuffled;
    while (!remaining.empty()) {
        const auto picked = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()));
        shuffled.push_back(std::move(*picked));
        remaining.erase(picked);
    }
    return shuffled;
}

/// The child at a path like "a/b" when T is Node, else that child's component.
template <class T>
Handle<T> GetChild(const Node& parent, std::string_view path) {
    const Handle<Node> child = parent.Find(path);
    if constexpr (std::is_same_v<T, Node>) {
        return child;
    } else {
        return child ? child->GetComponent<T>() : Handle<T>();
    }
}

/// Highest first.
template <class T>
void SortForPositionY(std::vector<Handle<T>>& components) {
    std::ranges::sort(components, std::greater(),
                      [](const Handle<T>& component) { return component->GetNode().WorldPosition().y; });
}

/// Components are the only classes that are known by name. Null for an unknown one.
inline Component::Factory GetType(std::string_view name) { return ComponentRegistry::Find(name); }

/// The registered component classes that derive from T.
template <class T>
std::vector<Component::Factory> GetTypes() {
    std::vector<Component::Factory> derived;
    for (const auto& [name, factory] : ComponentRegistry::All()) {
        if (name != TypeName<T>() && dynamic_cast<T*>(factory().get())) derived.push_back(factory);
    }
    return derived;
}

}  // namespace Util
