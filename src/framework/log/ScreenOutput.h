#pragma once

#include <deque>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "framework/log/TextOutputs.h"

/// The latest lines, in an overlay above everything else that takes no presses.
class ScreenOutput : public BufferedOutput {
public:
    /// The centre is counted from the screen's top-left corner, with y up.
    ScreenOutput(int maxLineCount, Vec2 centre, Vec2 size);

    void Output(AdvDebug::LogLevel logLevel, int logIndex, std::string_view logTag,
                std::string_view logMessage) override;
    void Free() override;

private:
    int _maxLineCount;
    std::deque<std::string> _textContent;
    Handle<Node> _rootGo;
};
