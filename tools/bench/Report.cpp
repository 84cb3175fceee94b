/*
 * Prints padded columns and flushes each line, so a figure shows at once.
 */
#include "bench/Report.h"

#include <fmt/core.h>

#include <cstdio>

void Report(std::string_view figure, std::string_view measured, std::string_view limit, bool met) {
    fmt::print("{:<46} {:>26}   limit {:<12} {}\n", figure, measured, limit, met ? "met" : "MISSED");
    std::fflush(stdout);
}
