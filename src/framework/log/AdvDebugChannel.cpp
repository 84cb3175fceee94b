/*
 * Passes log lines on to one output, with the level filter, the counter and the output itself
 * guarded by one lock.
 */
#include "framework/log/AdvDebugChannel.h"

#include <stdexcept>
#include <utility>

AdvDebugChannel::AdvDebugChannel(std::unique_ptr<IOutput> processor) : _processor(std::move(processor)) {
    // Tests the member, as the parameter is already moved from.
    if (!_processor) throw std::invalid_argument("AdvDebug Processor CAN NOT BE NULL!");
}

void AdvDebugChannel::Output(AdvDebug::LogLevel logLevel, std::string_view tag, std::string_view message) {
    const std::scoped_lock lock(_lockObj);
    // The index grows only for lines that pass the filter, so the numbers written have no gaps.
    if (logLevel >= _minLogLevel) _processor->Output(logLevel, _logIndex++, tag.empty() ? TagDefault : tag, message);
}

void AdvDebugChannel::SetLogLevel(AdvDebug::LogLevel minLogLevel) {
    const std::scoped_lock lock(_lockObj);
    _minLogLevel = minLogLevel;
}

void AdvDebugChannel::Free() {
    const std::scoped_lock lock(_lockObj);
    _processor->Free();
}
