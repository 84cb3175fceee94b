/*
 * Maps resource paths to files below Root. Find checks the path, and Read and LoadText go through
 * it; List supplies the paths that LoadAllText then loads one by one.
 */
#include "engine/io/Resources.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace {

bool StaysInside(const fs::path& path) {
    // An absolute path must be refused because joining it to Root would drop Root altogether.
    return path.is_relative() && !Contains(path, "..") && !Contains(path.native(), '\0');
}

}  // namespace

Resources::Resources() : Root(ExecutableFolder() / "assets") {}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view extension) {
    // The extension is appended, not replaced, so "Card.v2" with ".png" becomes "Card.v2.png".
    const fs::path relative = std::string(path).append(extension);
    std::error_code ignored;
    if (!StaysInside(relative) || !fs::is_regular_file(Instance().Root / relative, ignored)) return std::nullopt;
    return Instance().Root / relative;
}

std::optional<std::string> Resources::Read(std::string_view path, std::string_view extension) {
    const auto file = Find(path, extension);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    std::error_code ignored;
    // With the error code given, a missing folder yields an empty range instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(Instance().Root / folder, ignored)) {
        if (entry.path().extension() != extension) continue;
        // "Sprites/UI/Card.png" below Root becomes "Sprites/UI/Card", which Find takes back with
        // the same extension.
        paths.push_back(entry.path().lexically_relative(Instance().Root).replace_extension().generic_string());
    }
    // Directories are walked in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    auto text = Read(path, ".json");
    if (!text) return std::nullopt;
    return TextAsset{fs::path(path).filename().string(), std::move(*text)};
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder) {
    std::vector<TextAsset> assets;
    for (const std::string& path : List(folder, ".json")) {
        if (auto asset = LoadText(path)) assets.push_back(std::move(*asset));
    }
    return assets;
}
