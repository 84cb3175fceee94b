#pragma once

#include <exception>
#include <string_view>

/// Logs a fault of the program or its assets, and counts it: the game carries on, but a scripted run fails.
void ReportFault(std::string_view message);
void ReportFault(std::string_view where, const std::exception& error);
int FaultCount();

/// The boundary between the engine and game code: an exception ends the call, not the frame.
template <class Call>
bool Guard(std::string_view where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportFault(where, error);
        return false;
    }
}
