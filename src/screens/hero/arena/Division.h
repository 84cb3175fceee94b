#pragma once

#include "data/config/ChallengeTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "ui/UIHandle.h"

/// Shows a division's badge and name, and gives the points that fill it. One without a row is logged and gives 0.
inline int ShowDivision(int danLv, Image* icon, Label* name) {
    const MonsterGirlDivisionCfg* division = MonsterGirlDivisionCfg::GetDataById(danLv);
    if (!division) return 0;
    UIHandle::LoadSprite(icon, division->Icon);
    name->Text = TextHandle::GetText(division->Name);
    return division->Score;
}
