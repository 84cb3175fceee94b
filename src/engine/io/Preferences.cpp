/*
 * Holds the entries as one JSON object in memory and rewrites the whole file after each change.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Console.h"
#include "engine/io/Files.h"

void Preferences::Open(const std::filesystem::path& dataFolder) {
    _dataFolder = dataFolder;
    // A missing file counts as an empty object, so a first run logs no error.
    const std::string stored = ReadWholeFile(File()).value_or("{}");
    _entries = Json::Parse(stored);
    if (_entries.IsObject()) return;

    const std::string kept = File().string() + ".unreadable";
    Console::Error("the preferences cannot be read and are kept as {}", kept);
    // The copy is made now because the next change overwrites the original.
    WriteFileAtomically(kept, stored);
    _entries = Json::Object();
}

void Preferences::SetString(std::string_view key, std::string_view text) {
    _entries.Set(key, text);
    Write();
}

void Preferences::DeleteKey(std::string_view key) {
    _entries.Remove(key);
    Write();
}

void Preferences::Write() const {
    if (!_dataFolder.empty()) WriteFileAtomically(File(), _entries.Dump());
}
