#pragma once

#include <string>
#include <string_view>

/// The digest as 32 lowercase hexadecimal digits.
std::string Md5(std::string_view bytes);
