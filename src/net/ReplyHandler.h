#pragma once

#include <functional>
#include <string>

// Receives the text of a successful reply's "data", some frames after the request: whatever it captures must
// live that long (a screen does) or be a Handle or a shared_ptr.
using ReplyHandler = std::function<void(const std::string& data)>;
