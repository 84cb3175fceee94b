/*
 * Counts faults atomically and logs them. The exception overload goes through the plain one, so
 * each fault counts once.
 */
#include "engine/core/Guard.h"

#include <atomic>

#include "engine/core/Console.h"

namespace {

std::atomic<int> faultCount;

}  // namespace

void ReportFault(std::string_view message) {
    ++faultCount;
    Console::Error("fault: {}", message);
}

void ReportFault(std::string_view where, const std::exception& error) {
    ReportFault(fmt::format("exception in {}: {}", where, error.what()));
}

int FaultCount() { return faultCount; }
