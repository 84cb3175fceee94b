#pragma once

#include <stdexcept>

namespace standin {

/// Ends a request without changing anything. The player reads the message.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* message) {
    if (!condition) throw Refusal(message);
}

template <class T>
T& Found(T* thing, const char* message) {
    Require(thing != nullptr, message);
    return *thing;
}

/// The table row that a request names.
template <class Cfg>
const Cfg& Row(int id) {
    Require(Cfg::HasData(id), "配置不存在");
    return *Cfg::GetDataById(id);
}

}  // namespace standin
