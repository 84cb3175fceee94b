#pragma once

#include <cstdint>
#include <string>

/// An egg lying in a hatching slot.
struct EggData {
    int64_t EndTime = 0;
    std::string EggId;
    int SlotId = 0;
};
