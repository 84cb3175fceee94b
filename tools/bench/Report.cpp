#include "bench/Report.h"

#include <fmt/core.h>

#include <fstream>
#include <string>

void Report(std::string_view figure, std::string_view measured, std::string_view limit, bool met) {
    fmt::print("{:<46} {:>26}   limit {:<12} {}\n", figure, measured, limit, met ? "met" : "MISSED");
    std::fflush(stdout);
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word != "VmHWM:") continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }
    return 0;
}
