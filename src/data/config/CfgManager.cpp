/*
 * Stores table texts under their asset names and passes lookup errors to ErrorLog or, when that is
 * unset, to the console.
 */
#include "data/config/CfgManager.h"

#include "engine/core/Console.h"
#include "engine/io/Resources.h"

void CfgManager::Init() { Init(Resources::LoadAllText("GameConfig")); }

void CfgManager::Init(const std::vector<TextAsset>& assets) {
    _cfgNameContentDict.clear();
    // Of two assets with the same name, the later one wins.
    for (const TextAsset& asset : assets) _cfgNameContentDict[asset.Name] = asset.Text;
}

// The view points into the stored text, so it must not be kept across another Init.
std::string_view CfgManager::GetJsonContent(std::string_view table) const {
    const auto text = _cfgNameContentDict.find(table);
    return text == _cfgNameContentDict.end() ? std::string_view() : text->second;
}

void CfgManager::LogError(std::string_view table, const std::string& message) const {
    if (ErrorLog) return ErrorLog(table, message);
    Console::Error("{}{}{}", table, table.empty() ? "" : ": ", message);
}
