#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Singleton.h"

// Secrets that outlive the run: in the desktop's keyring where an unlocked one answers, else in a file that only
// its owner can read. Until Open they are held in memory only.
class Credentials : public Singleton<Credentials> {
public:
    enum class Storage { KeyringOrFile, FileOnly };

    void Open(const std::filesystem::path& folder, Storage storage);

    // Empty when there is no such secret.
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& secret);

private:
    std::string KeyringName(const std::string& key) const;
    void WriteFile() const;

    std::filesystem::path _file;
    bool _useKeyring = false;
    std::map<std::string, std::string> _filed;
};
