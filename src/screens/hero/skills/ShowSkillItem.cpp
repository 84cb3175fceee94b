/*
 * Fills a cell with a skill's icon, level and, where the layout has them, name, description and
 * frame. Binding comes first and leaves the cell without a tap action; SetClickEnable then adds
 * one that opens the description of the bound skill.
 */
#include "screens/hero/skills/ShowSkillItem.h"

#include "data/config/SkillTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/SpriteHandle.h"
#include "framework/TextHandle.h"
#include "screens/hero/skills/UISkillDesPanel.h"
#include "ui/UIManager.h"

void ShowSkillItem::Describe(Fields& field) {
    field("frameImage", _frameImage);
    field("iconImage", _iconImage);
    field("nameText", _nameText);
    field("lvText", _lvText);
    field("lockGo", _lockGo);
    field("unlockText", _unlockText);
    field("desText", _desText);
    field("click", _click);
}

void ShowSkillItem::OnInit(const SkillCfg* const& cfg) {
    _cfg = cfg;
    if (!cfg) return SetActive(false);
    _iconImage->Picture = Sprite::Load(cfg->Icon);
    _lvText->Text = std::to_string(cfg->Group_Lv);
    if (_nameText) _nameText->Text = TextHandle::GetText(cfg->Name);
    if (_desText) _desText->Text = TextHandle::GetText(cfg->Res);
    // Cells are bound again, so the old handler is dropped here. Otherwise each SetClickEnable
    // would add another, and one tap would open the description several times.
    if (_click) _click->OnClick.Clear();
    // The quality is looked up by the skill's group, not by its level. Without such a row the
    // frame keeps its present picture.
    if (_frameImage && SkillQualityCfg::HasData(cfg->Group_Id)) {
        _frameImage->Picture = SpriteHandle::GetItemFrameSprite(SkillQualityCfg::GetDataById(cfg->Group_Id)->Quality);
    }
}

void ShowSkillItem::SetLockState(bool isLock, int targetLv) {
    _lockGo->SetActive(isLock);
    _unlockText->Text = TextHandle::GetText(Format("魔物娘等级{0}解锁", targetLv));
}

void ShowSkillItem::SetClickEnable() {
    if (_click) _click->OnClick.Add(this, &ShowSkillItem::ShowSkillMessage);
}

void ShowSkillItem::ShowSkillMessage() {
    if (_cfg) UIManager::Instance().OpenPanel<UISkillDesPanel>(true, E_PanelLayer::Middle, {_cfg});
}
