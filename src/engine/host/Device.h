#pragma once

#include <string>

// A text that stays the same on this machine and differs on every other.
std::string DeviceId();
