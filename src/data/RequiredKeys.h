#pragma once

#include <initializer_list>
#include <string_view>

class Json;

/// Whether a server object has all these keys. Each one that it lacks is logged, with `what` naming the object.
bool CheckKeys(const Json& object, std::string_view what, std::initializer_list<std::string_view> keys);
