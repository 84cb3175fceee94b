#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "framework/AdvDebug.h"

/// Where a channel's lines go.
class IOutput {
public:
    virtual ~IOutput() = default;

    virtual void Output(AdvDebug::LogLevel logLevel, int logIndex, std::string_view logTag,
                        std::string_view logMessage) = 0;
    virtual void Free() {}
};

/// Filters and numbers the lines of one output, and lets one thread write at a time.
class AdvDebugChannel {
public:
    static constexpr std::string_view TagDefault = "Default";

    explicit AdvDebugChannel(std::unique_ptr<IOutput> processor);

    void Output(AdvDebug::LogLevel logLevel, std::string_view tag, std::string_view message);
    void SetLogLevel(AdvDebug::LogLevel minLogLevel);
    void Free();

private:
    AdvDebug::LogLevel _minLogLevel = AdvDebug::LogLevel::Verbose;
    int _logIndex = 0;
    std::unique_ptr<IOutput> _processor;
    std::mutex _lockObj;
};
