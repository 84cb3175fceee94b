/*
 * Converts the save record to JSON and back. Each Members overload passes a record's fields, with
 * their stored names, to a callback; ToJson and FromJson supply that callback and recurse through
 * it into nested records. A new field therefore needs one line in its Members, and without it is
 * neither written nor read. Renaming a stored name cuts the field off from existing saves.
 */
#include "framework/SaveFormat.h"

#include <concepts>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/SaveData.h"

namespace {

// The deduced type is const when writing and mutable when reading; stripping const lets one
// Members overload serve both.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record lists its members once, for both writing and reading.

void Members(Is<SettingData> auto& setting, auto member) {
    member("LanguageType", setting.LanguageType);
    member("AutoPlayStory", setting.AutoPlayStory);
    member("MainVolume", setting.MainVolume);
    member("BgmVolume", setting.BgmVolume);
    member("AudioVolume", setting.AudioVolume);
    member("IsActiveBgm", setting.IsActiveBgm);
    member("IsActiveAudio", setting.IsActiveAudio);
}

void Members(Is<PlayerAccountData> auto& account, auto member) {
    // Holds the place of "Sign" in the format. Writing finds it empty, and a value read from an
    // older record lands in this local and is dropped.
    std::optional<std::string> neverStored;
    member("UserId", account.UserId);
    member("Sign", neverStored);
    member("Flag", account.Flag);
    member("LastServerId", account.LastServerId);
    member("LoginServerIdList", account.LoginServerIdList);
}

void Members(Is<RecordReadData> auto& marks, auto member) {
    member("NoticeReadDict", marks.NoticeReadDict);
    member("ReadItemType", marks.ReadItemType);
    member("ReadSlotType", marks.ReadSlotType);
}

void Members(Is<QuestData> auto& quests, auto member) { member("QuestDict", quests.QuestDict); }

void Members(Is<SaveData> auto& save, auto member) {
    member("Setting", save.Setting);
    member("LastRecordIndex", save.LastRecordIndex);
    member("PreLv", save.PreLv);
    member("AccountData", save.AccountData);
    member("ReadData", save.ReadData);
    member("QuestData", save.QuestData);
    member("LastBossLevelId", save.LastBossLevelId);
    member("IsAgree", save.IsAgree);
    member("IsAutoChallenge", save.IsAutoChallenge);
    member("UnlockFunctionTypeList", save.UnlockFunctionTypeList);
}

template <class Key, class Value>
Json ToJson(const OrderedMap<Key, Value>& map) {
    Json object = Json::Object();
    // Names in a JSON object are text, so a number used as key is converted: quest 12 is stored
    // under "12".
    for (const auto& [key, value] : map) object.Set(ToText(key), value);
    return object;
}

template <class T>
Json ToJson(const T& value) {
    // Values that Json can be built from are stored directly; any other type needs a Members
    // overload.
    if constexpr (std::constructible_from<Json, T>) {
        return value;
    } else {
        Json object = Json::Object();
        Members(value, [&](const char* name, const auto& member) { object.Set(name, ToJson(member)); });
        return object;
    }
}

// The current value is the fallback, so a setting that defaults to true stays true when its member
// is missing.
void FromJson(const Json& json, bool& flag) { flag = json.AsBool(flag); }
void FromJson(const Json& json, std::string& text) { text = json.AsText(); }

void FromJson(const Json& json, std::optional<std::string>& text) {
    // Without a stored value the optional stays as it was, which keeps "not set" distinct from an
    // empty string.
    if (json.HasValue()) text = json.AsText();
}

template <class T>
    requires std::same_as<T, int> || std::is_enum_v<T>
void FromJson(const Json& json, T& number) {
    // Enums are stored as their numbers. The current value is again the fallback: a missing
    // LanguageType in a fresh record stays at 1, schinese.
    number = static_cast<T>(json.AsInt(static_cast<int>(number)));
}

template <class T>
void FromJson(const Json& json, std::vector<T>& list) {
    // Elements are appended to what the list already holds, so reading expects a record with empty
    // lists. Each starts from its default value, so an unreadable number becomes 0 and the later
    // ones keep their positions.
    for (const Json& element : json.Elements()) FromJson(element, list.emplace_back());
}

template <class Key, class Value>
void FromJson(const Json& json, OrderedMap<Key, Value>& map) {
    for (const auto& [name, value] : json.Members()) {
        Key key{};
        // The member's name goes through the same overloads as a value, so the key may be text or
        // a number.
        FromJson(name, key);
        FromJson(value, map[key]);
    }
}

// Strings, optionals, lists and maps are classes too, but their overloads above match more closely
// and win, so plain records are what arrives here.
template <class Record>
    requires std::is_class_v<Record>
void FromJson(const Json& json, Record& record) {
    Members(record, [&](const char* name, auto& member) { FromJson(json[name], member); });
}

}  // namespace

Json SaveFormat::Write(const SaveData& save) { return ToJson(save); }
void SaveFormat::Read(const Json& stored, SaveData& save) { FromJson(stored, save); }
