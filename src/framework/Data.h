#pragma once

#include <string>

#include "engine/core/Singleton.h"

/// A record that the preference store keeps as JSON text under its class's name. It is read on first use and
/// written only by Save. Data.cpp lists the records.
template <class T>
class Data : public Singleton<T> {
public:
    static void Save();
    /// Deletes the stored record; the one in memory stays.
    static void Clear();

protected:
    /// Runs once, when the stored values or the defaults are in place.
    virtual void OnLoad() {}

    /// Empty when nothing is stored under that name.
    static std::string ReadFile(const std::string& fileName);
    static void SaveToFile(const std::string& fileName, const std::string& fileData);
    static void DeleteSaveFile(const std::string& fileName);

private:
    void OnInit() final;
};
