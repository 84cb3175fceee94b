/*
 * Packs outgoing messages into frames and cuts the incoming stream back into them. Read collects
 * bytes in _data and handles one frame in each round of its loop; the frame's bytes are removed at
 * the start of the next round through _bytesToSkip.
 */
#include "net/chat/MessageHandle.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/Console.h"

namespace {

constexpr size_t FieldSize = sizeof(std::int32_t);
constexpr size_t HeadSize = 2 * FieldSize;

void AppendField(std::string& frame, std::int32_t value) {
    // Lowest byte first: 258 becomes the bytes 2, 1, 0, 0.
    for (size_t i = 0; i < FieldSize; ++i) frame += static_cast<char>(value >> (8 * i));
}

std::int32_t FieldAt(std::string_view bytes, size_t offset) {
    std::uint32_t value = 0;
    // Goes through an unsigned byte, or one above 127 could spread its sign over the higher bits.
    for (size_t i = 0; i < FieldSize; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << (8 * i);
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string MessageHandle::Pack(Protocol::ActionCode code, std::string_view body) {
    std::string frame;
    // The length counts the code but not itself: a body of 5 bytes gives 9, in a frame of 13.
    AppendField(frame, static_cast<std::int32_t>(FieldSize + body.size()));
    AppendField(frame, static_cast<std::int32_t>(code));
    return frame.append(body);
}

// A peer may send nothing else, and a line for each would flood the log.
void MessageHandle::LogSkip(size_t frameSize) {
    if (std::has_single_bit(++_skippedFrames)) {
        Console::Error("[ReceiveCB]:skipping a frame of {} bytes, {} skipped so far", frameSize, _skippedFrames);
    }
}

bool MessageHandle::Read(std::string_view bytes, const FrameHandler& onFrame) {
    _data.append(bytes);
    for (;;) {
        // An overlong frame is dropped piece by piece. With 3000 bytes to skip and 1400 here, 1600
        // remain for later calls.
        const size_t skipped = std::min(_bytesToSkip, _data.size());
        _data.erase(0, skipped);
        _bytesToSkip -= skipped;
        if (_data.size() < FieldSize) return true;

        const std::int32_t length = FieldAt(_data, 0);
        // Checked before the cast below, which would turn a negative length into a huge size.
        if (length < static_cast<std::int32_t>(FieldSize)) {
            Console::Error("[ReceiveCB]:a frame cannot have the length {}", length);
            return false;
        }
        const size_t frameSize = FieldSize + static_cast<size_t>(length);
        // Decided by the length alone, before the body is here. A length of 1020 just fits the
        // limit of 1024; 1021 does not.
        if (frameSize > MaxFrameSize) {
            LogSkip(frameSize);
        } else if (_data.size() < frameSize) {
            return true;
        } else {
            onFrame(Protocol::ActionCode{FieldAt(_data, FieldSize)}, _data.substr(HeadSize, frameSize - HeadSize));
        }
        _bytesToSkip = frameSize;
    }
}
