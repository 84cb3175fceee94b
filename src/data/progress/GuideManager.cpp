#include "data/progress/GuideManager.h"

#include "data/config/GeneralTables.h"
#include "engine/core/Lists.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIGuidePanel.h"

namespace {

// A level-clear step names its chapter and level in that order, and matches them exactly. Taken as "lists both
// numbers", the shipped steps, all of them at chapter 1's levels 4 to 6, would be queued together at the first boss
// (1-1), before their features open, and shown again at 4-1, 4-4, 5-1 and 5-5.
bool IsTriggered(const GuidanceCfg& step, E_GuideTriggerType type, int parm1, int parm2) {
    const std::vector<int>& wanted = step.TypeParm;
    switch (type) {
        case E_GuideTriggerType::QuestSuccess: return Contains(wanted, parm1);
        case E_GuideTriggerType::LevelClear: return wanted.size() >= 2 && wanted[0] == parm1 && wanted[1] == parm2;
        default: return true;
    }
}

}  // namespace

void GuideManager::Init() {
    using enum E_GuideTriggerType;
    for (const E_GuideTriggerType type : {QuestSuccess, LevelClear, FirstEnterGame}) {
        _guideTriggerDict[type] = GuidanceCfg::GetGroupDataListByGroupId("Group_Type", static_cast<int>(type));
    }
}

void GuideManager::TriggerGuide(E_GuideTriggerType type, int parm1, int parm2) {
    const std::vector<const GuidanceCfg*>& steps = _guideTriggerDict[type];
    if (steps.empty()) return;
    _guideCfgQueue.clear();
    for (const GuidanceCfg* step : steps) {
        if (IsTriggered(*step, type, parm1, parm2)) _guideCfgQueue.push_back(step);
    }

    if (type == E_GuideTriggerType::FirstEnterGame) {
        ExecuteGuideCfg();
    } else if (IsGuiding()) {
        UIHandle::ShowGuidePanel();  // the reward popups come first
    }
}

void GuideManager::ExecuteGuideCfg() {
    if (_guideCfgQueue.empty()) return ExitGuide();
    const GuidanceCfg* step = _guideCfgQueue.front();
    _guideCfgQueue.pop_front();
    const Handle<UIGuidePanel> overlay = UIManager::Instance().OpenPanel<UIGuidePanel>(false, E_PanelLayer::Top);
    if (overlay) overlay->UseGuideCfg(*step);
}

void GuideManager::ExitGuide() {
    _guideCfgQueue.clear();
    UIManager::Instance().ClosePanel<UIGuidePanel>(false);
}
