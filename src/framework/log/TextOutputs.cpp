/*
 * Formats log lines and writes them to the console or to a file. The console gets the coloured
 * form and the file the plain one, both built in the buffer that BufferedOutput owns. A file that
 * fails is given up by emptying its path, which later calls test first.
 */
#include "framework/log/TextOutputs.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Console.h"
#include "engine/core/Text.h"

using LogLevel = AdvDebug::LogLevel;

namespace {

// Both tables are indexed by the level's numeric value, so they must keep the order of the enum
// and grow with it. The at() calls throw for a level beyond the end.
constexpr std::array LogLevelName = {"Verbose", "Log", "Warning", "Error", "Critical"};
constexpr std::array LogLevelColor = {"white", "cyan", "yellow", "magenta", "red"};

Console::Level ConsoleLevel(LogLevel level) {
    if (level >= LogLevel::Error) return Console::Level::Error;
    return level == LogLevel::Warning ? Console::Level::Warning : Console::Level::Info;
}

}  // namespace

std::string_view BufferedOutput::ColouredLine(LogLevel level, int index, std::string_view tag,
                                              std::string_view message) {
    const auto rank = static_cast<size_t>(level);
    const FormatValue values[] = {LogLevelColor.at(rank), LogLevelName.at(rank), index, tag, message};
    // Clearing ends the life of the view returned by the previous call, whichever of the two
    // methods made it.
    _buffer.clear();
    AppendFormatted(
        _buffer, "<color={0}><b>{1}</b></color>--<color={0}>{2:D3}</color>-<color=cyan><b>{3}</b></color>:{4}", values);
    return _buffer;
}

std::string_view BufferedOutput::PlainLine(LogLevel level, int index, std::string_view tag, std::string_view message) {
    const FormatValue values[] = {LogLevelName.at(static_cast<size_t>(level)), index, tag, message};
    _buffer.clear();
    AppendFormatted(_buffer, "=={0}-{1:D3}-{2}:{3}\n", values);
    return _buffer;
}

void ConsoleOutput::Output(LogLevel logLevel, int logIndex, std::string_view logTag, std::string_view logMessage) {
    Console::Write(ConsoleLevel(logLevel), ColouredLine(logLevel, logIndex, logTag, logMessage));
}

FileOutput::FileOutput(std::string_view filePath) : _filePath(Replace(filePath, "\\", "/")) {
    if (_filePath.empty()) throw std::invalid_argument("AdvDebug FileOutput : File Path is Empty !");
    const std::filesystem::path folder = std::filesystem::path(_filePath).parent_path();
    std::error_code error;
    // A bare file name has no parent folder, so nothing is created and error stays unset.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) Fail(error.message());
}

void FileOutput::Output(LogLevel logLevel, int logIndex, std::string_view logTag, std::string_view logMessage) {
    if (_filePath.empty()) return;
    // Append mode keeps the earlier lines, and binary mode stops Windows from turning the line end
    // into two characters.
    std::ofstream file(_filePath, std::ios::app | std::ios::binary);
    // Flushed before the test below, as a failed write may show only when the buffer is emptied.
    file << PlainLine(logLevel, logIndex, logTag, logMessage) << std::flush;
    if (!file) Fail(std::generic_category().message(errno));
}

void FileOutput::Fail(std::string_view reason) {
    // Reported before the path is cleared, because the message contains it.
    Console::Error("AdvDebug FileOutput : File {0} CAN NOT OPEN ! {1}", _filePath, reason);
    _filePath.clear();
}
