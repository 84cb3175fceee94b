#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "net/chat/Protocol.h"

// Cuts the chat stream into frames. A frame is the length of what follows, an action code and a body, the two
// numbers being 32-bit little-endian.
class MessageHandle {
public:
    using FrameHandler = std::function<void(Protocol::ActionCode code, const std::string& body)>;

    // Longer frames are skipped, and the 1st, 2nd, 4th, 8th ... skip logged.
    static constexpr size_t MaxFrameSize = 1024;

    static std::string Pack(Protocol::ActionCode code, std::string_view body);

    // Takes the next bytes of the stream and hands on each frame that they complete. False after an impossible
    // length, behind which no frame can be found any more.
    bool Read(std::string_view bytes, const FrameHandler& onFrame);

private:
    void LogSkip(size_t frameSize);

    std::string _data;
    size_t _bytesToSkip = 0;
    size_t _skippedFrames = 0;
};
