#pragma once

#include <string>
#include <vector>

#include "data/config/Enums.h"
#include "data/config/JsonCfg.h"

/// A named constant; read it through GlobalConst.
struct GlobalConstCfg : JsonCfg<GlobalConstCfg> {
    std::string Id;
    std::string Parm;
};

/// A text in every language.
struct TextCfg : JsonCfg<TextCfg> {
    std::string Id;
    std::string Simplified_Chinese;
    std::string Traditional_Chinese;
    std::string English;
    std::string Japanese;
    std::string Korean;
};

/// The rule that opens a feature. Its key is spelt "ID", so it has no id index.
struct FunctionUnlockCfg : JsonCfg<FunctionUnlockCfg> {
    int ID = 0;
    int FunctionId = 0;              ///< an E_FunctionType
    std::vector<int> FunctionValue;  ///< the building type, on Building rows
    int UnlockType = 0;              ///< 1 main quest, 2 stage, 3 server time
    std::vector<int> UnlockValue;
};

/// A tutorial step.
struct GuidanceCfg : JsonCfg<GuidanceCfg> {
    int Id = 0;
    int Group_Type = 0;         ///< an E_GuideTriggerType
    std::vector<int> TypeParm;  ///< quest id, or chapter and level
    std::string PanelName;
    std::string Icon;
    std::string Prompt;
    std::vector<int> PromptPosition;
    std::vector<int> FxOffset;
    bool MaskHide = false;
    std::string ShowUI;
    int UIType = 0;  ///< 1 a button, 2 a toggle
};

/// Where a go-to button leads.
struct SkipCfg : JsonCfg<SkipCfg> {
    int Id = 0;
    E_MainTabType MainTabType{};
    std::string SecondaryTabName;
    std::vector<std::string> ToggleList;
    std::string Button;
    std::string Effect;
};
