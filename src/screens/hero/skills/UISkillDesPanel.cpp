/*
 * Fills a popup from the one skill config passed as argument 0, throwing on a null one before any
 * widget is touched; the layout rebuild comes last, once the texts it arranges are in place.
 */
#include "screens/hero/skills/UISkillDesPanel.h"

#include <stdexcept>

#include "data/config/SkillTables.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/TextHandle.h"

void UISkillDesPanel::AddUIListeners() { CloseOn({"Button_BG", "Button_Close"}); }

void UISkillDesPanel::OnOpen(const Args& args) {
    const auto* cfg = args.Require<const SkillCfg*>(0);
    if (!cfg) throw std::invalid_argument("no such skill");
    SetSprite("Image_Icon", cfg->Icon);
    SetText("Text_Name", TextHandle::GetText(cfg->Name));
    SetText("Text_Lv", std::to_string(cfg->Group_Lv));
    SetText("Text_Des", TextHandle::GetText(cfg->Res));
    Layout::Rebuild(*GetUIObject("Window"));
}
