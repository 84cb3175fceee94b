#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

struct TextAsset;

/// Holds the text of every configuration table, by table name, for the table to parse on first use.
class CfgManager : public Singleton<CfgManager> {
public:
    /// Takes every text of the resource folder "GameConfig".
    void Init();
    void Init(const std::vector<TextAsset>& assets);

    /// Empty when there is no such table.
    std::string_view GetJsonContent(std::string_view table) const;

    void LogError(std::string_view table, const std::string& message) const;

    /// Where failed lookups are reported; the console when unset.
    std::function<void(std::string_view table, const std::string& message)> ErrorLog;

private:
    std::map<std::string, std::string, std::less<>> _cfgNameContentDict;
};
