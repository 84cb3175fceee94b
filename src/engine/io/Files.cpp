/*
 * Reads files whole and replaces them whole: new content goes to a neighbouring ".tmp" file, is
 * synced to disk, and only then takes the target's name.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Console.h"

namespace {

bool WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    while (!content.empty()) {
        // One write may take only a part: if 4 of 10 bytes go out, the next round offers the other
        // 6. An interrupted call is simply repeated.
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    const bool synced = content.empty() && fsync(file) == 0;
    // close stands first so that the descriptor is released even when syncing failed.
    return close(file) == 0 && synced;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // On Linux a directory can be opened like a file and fails only when read.
    if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::filesystem::path temporary = path.string() + ".tmp";
    if (WriteAndSync(temporary, content) && rename(temporary.c_str(), path.c_str()) == 0) return true;
    Console::Error("cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
}

std::filesystem::path ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
