#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The engine's log: plain lines on standard error. Any thread may write.
class Console {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... T>
    static void Info(fmt::format_string<T...> format, T&&... values) {
        Write(Level::Info, fmt::format(format, std::forward<T>(values)...));
    }
    template <class... T>
    static void Warning(fmt::format_string<T...> format, T&&... values) {
        Write(Level::Warning, fmt::format(format, std::forward<T>(values)...));
    }
    template <class... T>
    static void Error(fmt::format_string<T...> format, T&&... values) {
        Write(Level::Error, fmt::format(format, std::forward<T>(values)...));
    }

    static void Write(Level level, std::string_view line);

    /// Sends the lines elsewhere; an empty sink brings standard error back.
    static void Redirect(Sink sink);
};
