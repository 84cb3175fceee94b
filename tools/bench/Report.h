#pragma once

#include <string_view>

/// Prints one figure on a line of its own: what it is, what was measured, its limit, and whether it is met.
void Report(std::string_view figure, std::string_view measured, std::string_view limit, bool met);
