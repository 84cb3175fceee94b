#pragma once

#include <filesystem>

extern const char* const TestsFolder;

/// A file by its path under tests/.
inline std::filesystem::path TestFile(const std::filesystem::path& path) { return TestsFolder / path; }
