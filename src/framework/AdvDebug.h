#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Node;

/// The leveled logger. Every active channel whose minimum level a message reaches writes it, numbered per channel.
/// Logging is safe from any thread; channels are switched on the main thread.
class AdvDebug {
public:
    enum class LogLevel { Verbose, Log, Warning, Error, Critical };
    enum class OutputChannel : std::uint8_t { Console, File, Screen, Max };

    static constexpr std::size_t StringBufferSize = 2048;

    /// Switches the console on. Messages logged before any channel exists are dropped.
    static void Init();

    static void Verbose(std::string_view message, std::string_view tag = {});
    static void Log(std::string_view message, std::string_view tag = {});
    static void Warning(std::string_view message, std::string_view tag = {});
    static void Error(std::string_view message, std::string_view tag = {});
    static void Critical(std::string_view message, std::string_view tag = {});
    static void BasicLog(LogLevel level, std::string_view tag, std::string_view message);

    /// The path and the geometry count only when the channel is created.
    static void ActiveConsoleOutput(bool active, LogLevel minLogLevel);
    static void ActiveFileOutput(bool active, LogLevel minLogLevel, const std::string& filePath);
    static void ActiveScreenOutput(bool active, LogLevel minLogLevel, int maxLineCount, int screenX, int screenY,
                                   int width, int height);

    /// The node that holds the overlay, made on first use. Destroying it frees every channel's output.
    static Node& AdvDebugRootGo();
};
