#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Writes an owner-only file by way of a temporary one, so that a crash leaves the old content or the new.
/// Makes missing folders. A failure is logged and gives false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

std::filesystem::path ExecutableFolder();
