#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

struct TextAsset {
    std::string Name;  ///< The file's name without folder and extension.
    std::string Text;
};

/// The cooked assets, by resource path: "Sprites/UI/Card" with the extension ".png".
class Resources : public Singleton<Resources> {
public:
    Resources();

    /// Nothing when there is no such file, or the path would leave the root.
    static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
    static std::optional<std::string> Read(std::string_view path, std::string_view extension);
    /// The resource paths of a folder and its subfolders, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Text assets are .json files.
    static std::optional<TextAsset> LoadText(std::string_view path);
    static std::vector<TextAsset> LoadAllText(std::string_view folder);

    /// The folder "assets" beside the executable, unless changed.
    std::filesystem::path Root;
};
