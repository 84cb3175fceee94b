/*
 * Finds local days and midnights in the time zone of the host, with the zone's offset added before
 * the division by whole days.
 */
#include "standin/rules/Calendar.h"

#include <ctime>

namespace standin {
namespace {

std::tm Local(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace

int DayNumber(Time time) { return static_cast<int>((time + Local(time).tm_gmtoff) / Day); }

Time Midnight(Time time, int daysLater) {
    std::tm local = Local(time);
    local.tm_mday += daysLater;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Lets mktime decide whether daylight saving applies on the new date; it also carries a day
    // such as the 32nd into the next month.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace standin
