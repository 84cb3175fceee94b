#include "framework/Util.h"

#include <fmt/chrono.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Md5.h"
#include "engine/core/Numbers.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "framework/AdvDebug.h"

namespace Util {
namespace {

constexpr std::int64_t Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

std::int64_t Remaining(std::int64_t endTime) {
    const std::int64_t now = GetTimestamp();
    return endTime > now ? Saturate<std::int64_t>(static_cast<float>(endTime - now)) : 0;
}

std::string HoursMinutesSeconds(std::int64_t seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
}

Routine CallAfter(float seconds, Action callback) {
    co_await Seconds{seconds};
    if (callback) callback();
}

template <class Weight>
Weight Sum(const OrderedMap<int, Weight>& weights) {
    Weight sum = 0;
    for (const auto& [id, weight] : weights) sum += weight;
    return sum;
}

template <class Weight, class Roll>
int Pick(const OrderedMap<int, Weight>& weights, Roll roll, const std::string& failure) {
    Weight total = 0;
    for (const auto& [id, weight] : weights) {
        total += weight;
        if (roll <= static_cast<Roll>(total)) return id;
    }
    AdvDebug::Error(failure);
    return 0;
}

template <class Weight>
int PickAtRandom(const OrderedMap<int, Weight>& weights) {
    const Weight sum = Sum(weights);
    return Pick(weights, Random::Range(0.0f, static_cast<float>(sum)), "没有随机到任何值：权重和为" + ToText(sum));
}

}  // namespace

std::int64_t GetTimestamp() { return static_cast<std::int64_t>(Clock::UnixTime()); }

std::string GetDayTimeCountDown(std::int64_t endTime) {
    const std::int64_t left = Remaining(endTime);
    const std::string hours = fmt::format("{:02}时", left % Day / Hour);
    return left < Day ? hours : fmt::format("{:02}天{}", left / Day, hours);
}

std::string GetTimeCountDown(std::int64_t endTime) { return HoursMinutesSeconds(Remaining(endTime)); }

int GetTimeCountDownSeconds(std::int64_t endTime) {
    return std::max(Saturate(static_cast<double>(Remaining(endTime))), 1);
}

std::string GetTimeStr(std::int64_t seconds) { return HoursMinutesSeconds(std::abs(seconds % Day)); }

std::string GetTotalTimeStr(std::int64_t time) { return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(time)); }

float MiniSecondToSecond(int milliseconds) { return static_cast<float>(milliseconds) * 0.001f; }

int SecondToMiniSecond(float seconds) { return CeilToInt(seconds * 1000.0f); }

bool IsEquals(float a, float b) { return std::abs(a - b) < 0.01f; }

bool IsNumber(std::string_view text, int& value) {
    const auto number = ParseNumber<int>(text);
    value = number.value_or(0);
    return number.has_value();
}

bool IsSubLayer(int layer, std::uint32_t mask) { return (mask >> (layer & 31) & 1) != 0; }

std::string CalculateMD5(std::string_view text) { return Md5(text); }

std::string GenerateSignature(const std::string& packageId, const std::string& time, const std::string& key) {
    return CalculateMD5(packageId + time + key);
}

void RunLater(const Object* owner, float seconds, Action callback) {
    Routines::Instance().Start(owner, CallAfter(seconds, std::move(callback)));
}

int GetWeightId(const OrderedMap<int, float>& weights) { return PickAtRandom(weights); }

int GetWeightId(const OrderedMap<int, int>& weights) { return PickAtRandom(weights); }

int GetWeightId(const OrderedMap<int, int>& weights, int roll) { return Pick(weights, roll, "没有随机到任何值"); }

int GetWeightId(const OrderedMap<int, int>& weights, RandomGenerator& generator) {
    // Rolls count from 1, so that each key gets exactly as many of them as it weighs.
    return weights.empty() ? 0 : GetWeightId(weights, generator.Range(0, Sum(weights)) + 1);
}

}  // namespace Util
