/*
 * Sends each line to the sink if one is set, else to standard error, under one lock.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex consoleLock;
Console::Sink redirection;

}  // namespace

void Console::Write(Level level, std::string_view line) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    const std::scoped_lock lock(consoleLock);
    // The sink runs with the lock held, so it must not call Console itself.
    if (redirection) return redirection(level, line);
    const std::string text = fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Console::Redirect(Sink sink) {
    const std::scoped_lock lock(consoleLock);
    redirection = std::move(sink);
}
