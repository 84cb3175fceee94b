#pragma once

#include <string>
#include <string_view>

#include "framework/log/AdvDebugChannel.h"

/// An output that formats every line in the same buffer.
class BufferedOutput : public IOutput {
protected:
    BufferedOutput() { _buffer.reserve(AdvDebug::StringBufferSize); }

    /// Both stay valid until the next line.
    std::string_view ColouredLine(AdvDebug::LogLevel level, int index, std::string_view tag, std::string_view message);
    std::string_view PlainLine(AdvDebug::LogLevel level, int index, std::string_view tag, std::string_view message);

private:
    std::string _buffer;
};

class ConsoleOutput : public BufferedOutput {
public:
    void Output(AdvDebug::LogLevel logLevel, int logIndex, std::string_view logTag,
                std::string_view logMessage) override;
};

/// Opens its file for each line, so that a crash loses none.
class FileOutput : public BufferedOutput {
public:
    explicit FileOutput(std::string_view filePath);

    void Output(AdvDebug::LogLevel logLevel, int logIndex, std::string_view logTag,
                std::string_view logMessage) override;

private:
    /// Gives the file up, so that the failure is told once.
    void Fail(std::string_view reason);

    std::string _filePath;
};
