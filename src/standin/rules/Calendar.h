#pragma once

#include <cstdint>

namespace standin {

/// Seconds since 1970.
using Time = int64_t;

constexpr Time Minute = 60;
constexpr Time Hour = 60 * Minute;
constexpr Time Day = 24 * Hour;

/// Days since 1970. They turn at local midnight, which is what the client counts down to.
int DayNumber(Time time);
/// When the day begins that is so many days after that of `time`.
Time Midnight(Time time, int daysLater = 1);
/// 0 is Sunday.
constexpr int Weekday(int dayNumber) { return (dayNumber + 4) % 7; }
/// Weeks begin on Monday.
constexpr int WeekNumber(int dayNumber) { return (dayNumber + 3) / 7; }

}  // namespace standin
