#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Singleton.h"

/// Texts by key that outlast the run. Every change is written at once. Until Open, they live in memory only.
class Preferences : public Singleton<Preferences> {
public:
    void Open(const std::filesystem::path& dataFolder);
    /// Empty until Open.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// Empty when the key is absent.
    std::string GetString(std::string_view key) const { return _entries[key].AsText(); }
    void SetString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);

private:
    std::filesystem::path File() const { return _dataFolder / "preferences.json"; }
    void Write() const;

    std::filesystem::path _dataFolder;
    Json _entries = Json::Object();
};
