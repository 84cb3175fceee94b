/*
 * Loads a singleton record from JSON text in the preferences and writes it back on Save. The key
 * is the type's name, so renaming a record class cuts it off from what is stored.
 */
#include "framework/Data.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/io/Preferences.h"
#include "framework/SaveData.h"
#include "framework/SaveFormat.h"

template <class T>
void Data<T>::OnInit() {
    const std::string text = ReadFile(TypeName<T>());
    // Blank text and a JSON null count as nothing stored. Another value that is no object, such as
    // [1], is copied aside, because the next Save overwrites the original.
    if (const Json stored = Json::Parse(text); stored.IsObject()) {
        SaveFormat::Read(stored, static_cast<T&>(*this));
    } else if (!stored.IsNull() && !Trim(text).empty()) {
        const std::string aside = TypeName<T>() + ".unreadable";
        Console::Error("The save record is unreadable; it is kept as \"{}\" and defaults are used", aside);
        SaveToFile(aside, text);
    }
    OnLoad();
}

template <class T>
void Data<T>::Save() {
    SaveToFile(TypeName<T>(), SaveFormat::Write(T::Instance()).Dump());
    Console::Info("游戏保存");
}

template <class T>
void Data<T>::Clear() {
    // The record in memory is untouched, so a later Save stores it again.
    DeleteSaveFile(TypeName<T>());
}

template <class T>
std::string Data<T>::ReadFile(const std::string& fileName) {
    return Preferences::Instance().GetString(fileName);
}

template <class T>
void Data<T>::SaveToFile(const std::string& fileName, const std::string& fileData) {
    Preferences::Instance().SetString(fileName, fileData);
}

template <class T>
void Data<T>::DeleteSaveFile(const std::string& fileName) {
    Preferences::Instance().DeleteKey(fileName);
}

// The member templates are defined in this file, so a new record type needs its own line here to
// link.
template class Data<SaveData>;
