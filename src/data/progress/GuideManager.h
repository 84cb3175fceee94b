#pragma once

#include <deque>
#include <map>
#include <vector>

#include "data/config/Enums.h"
#include "engine/core/Singleton.h"

struct GuidanceCfg;

/// The tutorial: a trigger fills a queue of steps, which the overlay asks for one by one.
class GuideManager : public Singleton<GuideManager> {
public:
    void Init();

    /// The parameters are the quest id, or the chapter and level. Steps not shown yet are dropped.
    void TriggerGuide(E_GuideTriggerType type, int parm1 = 0, int parm2 = 0);
    void ExecuteGuideCfg();
    void ExitGuide();
    bool IsGuiding() const { return !_guideCfgQueue.empty(); }

private:
    std::map<E_GuideTriggerType, std::vector<const GuidanceCfg*>> _guideTriggerDict;
    std::deque<const GuidanceCfg*> _guideCfgQueue;
};
