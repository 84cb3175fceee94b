#pragma once

#include <optional>
#include <string>

// The desktop's keyring, used only while it is unlocked and answers promptly: it never prompts and never hangs.
namespace Keyring {

std::optional<std::string> Find(const std::string& name);
bool Store(const std::string& name, const std::string& secret);

}  // namespace Keyring
