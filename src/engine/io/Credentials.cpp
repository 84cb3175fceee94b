#include "engine/io/Credentials.h"

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Keyring.h"

void Credentials::Open(const std::filesystem::path& folder, Storage storage) {
    _file = std::filesystem::absolute(folder / "credentials.json").lexically_normal();
    _useKeyring = storage == Storage::KeyringOrFile;
    _filed.clear();
    for (const auto& [key, secret] : Json::Parse(ReadWholeFile(_file).value_or("")).Members()) {
        _filed[key] = secret.AsText();
    }
}

std::string Credentials::Get(const std::string& key) const {
    // A secret is in the file only if the keyring missed its last change.
    if (const auto filed = _filed.find(key); filed != _filed.end()) return filed->second;
    return _useKeyring ? Keyring::Find(KeyringName(key)).value_or("") : "";
}

void Credentials::Set(const std::string& key, const std::string& secret) {
    if (_useKeyring && Keyring::Store(KeyringName(key), secret)) {
        if (_filed.erase(key) > 0) WriteFile();
        return;
    }
    _filed[key] = secret;
    WriteFile();
}

// Each data folder is an installation of its own, with its own secrets.
std::string Credentials::KeyringName(const std::string& key) const { return (_file.parent_path() / key).string(); }

void Credentials::WriteFile() const {
    if (_file.empty()) return;
    Json secrets = Json::Object();
    for (const auto& [key, secret] : _filed) secrets.Set(key, secret);
    WriteFileAtomically(_file, secrets.Dump());
}
