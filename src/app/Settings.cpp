/*
 * Reads the JSON settings file and checks each value before it is stored. SettingsFile wraps the
 * parsed root: its readers fetch a value, pass the check to Require and return it, and Require
 * throws with the file, the key and what was expected. Load copies the results into the Settings
 * singleton and writes the optional limits straight into the shared limits of Http and
 * ClientManage.
 */
#include "app/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "net/chat/ClientManage.h"

namespace {

bool IsDigits(std::string_view text) {
    // all_of is true for an empty text, hence the separate test.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsIpv4Address(std::string_view text) {
    const std::vector<std::string> numbers = Split(text, '.');
    return numbers.size() == 4 && std::ranges::all_of(numbers, [](const std::string& number) {
               // The digit test turns away signs and spaces, and the 8-bit parse bounds the value:
               // 255 passes, 256 does not.
               return IsDigits(number) && ParseNumber<uint8_t>(number);
           });
}

/// Reads the keys of one settings file. Its complaints never quote a value, which may be a secret.
class SettingsFile {
public:
    explicit SettingsFile(const std::filesystem::path& path) : _path(path) {
        const std::optional<std::string> text = ReadWholeFile(path);
        if (!text) throw std::runtime_error(fmt::format("{}: cannot read the settings", path.string()));
        _root = Json::Parse(*text);
        if (!_root.IsObject()) throw std::runtime_error(fmt::format("{}: not a JSON object", path.string()));
    }

    std::string BaseAddress(std::string_view key) const {
        constexpr std::string_view Scheme = "https://";
        std::string address = Text(key);
        while (address.ends_with('/')) address.pop_back();
        // Checked after the slashes are stripped, so a bare scheme without a host shrinks to
        // "https:" and is refused.
        Require(address.starts_with(Scheme), key, "an https:// address");
        return address;
    }

    // The digits stay a text, so leading zeros survive and count: "007" has three digits.
    std::string Digits(std::string_view key, size_t count) const {
        const std::string digits = Text(key);
        Require(IsDigits(digits) && digits.size() == count, key, fmt::format("a text of {} digits", count));
        return digits;
    }

    std::string Host(std::string_view key) const {
        Require(IsIpv4Address(Text(key)), key, "an IPv4 address");
        return Text(key);
    }

    int Port(std::string_view key) const {
        const int port = _root[key].AsInt();
        Require(port >= 1 && port <= 65535, key, "a port from 1 to 65535");
        return port;
    }

    // A relative path starts at the settings file's folder.
    std::string OptionalFile(std::string_view key) const {
        if (_root[key].AsText().empty()) return {};
        // Joining with an absolute path drops the folder. Beside conf/game.json, "ca.pem" becomes
        // conf/ca.pem, while "/etc/ca.pem" stays as it is.
        const std::filesystem::path file = _path.parent_path() / Text(key);
        // With an error code, a file system error makes the test false and ends in Require's
        // message, not in a filesystem_error.
        std::error_code unreadable;
        Require(std::filesystem::is_regular_file(file, unreadable), key, "the path of a file");
        return file.string();
    }

    // Sets `limit` to the limit of that name, when there is one, rounded up to a whole multiple of its unit.
    template <class Duration>
    void OptionalLimit(std::string_view name, Duration& limit) const {
        const Json limits = _root["limits"];
        Require(!limits.Exists() || limits.IsObject(), "limits", "an object");
        const Json seconds = limits[name];
        // An absent limit leaves the caller's default untouched.
        if (!seconds.Exists()) return;
        Require(seconds.IsNumber() && seconds.AsDouble() > 0 && seconds.AsDouble() <= 3600, "limits",
                fmt::format("an object whose \"{}\" is a number of seconds, above 0 and at most 3600", name));
        // Rounding up keeps a tiny limit from becoming zero: in milliseconds, 0.0004 s gives 1 ms
        // and 0.5 s gives 500 ms.
        limit = std::chrono::ceil<Duration>(std::chrono::duration<double>(seconds.AsDouble()));
    }

private:
    // A value of another type reads as empty, which the callers' checks then refuse.
    std::string Text(std::string_view key) const { return _root[key].IsString() ? _root[key].AsText() : ""; }

    // A chat_port of 0 is reported as: "chat_port" must be a port from 1 to 65535.
    void Require(bool isGood, std::string_view key, std::string_view expected) const {
        if (isGood) return;
        const char* fault = _root.Has(key) ? "must be" : "is missing: it must be";
        throw std::runtime_error(fmt::format("{}: \"{}\" {} {}", _path.string(), key, fault, expected));
    }

    std::filesystem::path _path;
    Json _root;
};

}  // namespace

// Values are stored one by one, so a throw leaves the earlier ones set. main ends the program in
// that case.
void Settings::Load(const std::filesystem::path& file) {
    const SettingsFile settings(file);
    Api = settings.BaseAddress("api");
    Key = settings.Digits("key", 3);
    InitMd5 = settings.Digits("init_md5", 6);
    CaFile = settings.OptionalFile("ca_file");
    ChatHost = settings.Host("chat_host");
    ChatPort = settings.Port("chat_port");
    Pages = settings.BaseAddress("pages");
    settings.OptionalLimit("connect", Http::Limits.Connect);
    settings.OptionalLimit("stall", Http::Limits.Stall);
    settings.OptionalLimit("total", Http::Limits.Total);
    settings.OptionalLimit("chat_send", ClientManage::Limits.Send);
}
