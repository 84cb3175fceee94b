/*
 * Joins fixed folders with a caller's name by plain concatenation; whether anything exists at the
 * result is not checked.
 */
#pragma once

#include <string>
#include <string_view>

/// Builds resource paths.
class PathData {
public:
    static constexpr std::string_view c_SkillDataPath = "Assets/GameAssets/Resources/Skill/SkillDataList.json";
    static constexpr std::string_view c_CardDataPath = "Assets/GameAssets/Resources/Skill/CardDataList.json";

    static std::string GetAnimControllerPath(const std::string& name) { return "AnimController/" + name; }
    static std::string GetAnimControllerUIPath(const std::string& name) { return "AnimController_UI/" + name; }
    static std::string GetTimelinePath(const std::string& timeline) { return "Timeline/" + timeline; }
    // Unlike the three above, this adds the project root and the extension: "Icon/a" becomes
    // "Assets/GameAssets/Sprites/Icon/a.png".
    static std::string GetSpritePath(const std::string& path) { return "Assets/GameAssets/Sprites/" + path + ".png"; }
    static std::string GetUISpriteCommonPath(const std::string& path) {
        return "Assets/GameAssets/Arts/UI/Common/" + path + ".png";
    }
};
