/*
 * Shows one skill slot in battle: the icon and frame are set on binding, and the cooldown is read
 * from the skill on each update. A tap matters only for an empty slot, where it jumps to another
 * screen.
 */
#include "screens/hero/skills/SpellSkillItem.h"

#include "battle/skills/Skill.h"
#include "data/config/SkillTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/hero/skills/HeroSkills.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UIAction.h"

void SpellSkillItem::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("progressImage", _progressImage);
    field("frameImage", _frameImage);
    field("cdText", _cdText);
    field("lockGo", _lockGo);
    field("clickAction", _clickAction);
}

void SpellSkillItem::OnInit(const SkillSlotData& data) {
    _skill = data.Skill;
    _lockGo->SetActive(!data.IsUnlock);
    _iconImage->SetActive(_skill != nullptr);
    _frameImage->OverridePicture = _skill ? HeroSkills::Frame(_skill->Id(), _skill->Lv()) : nullptr;
    if (_skill) {
        _iconImage->Picture = Sprite::Load(_skill->Cfg.Icon);
    } else {
        // Update passes over an empty slot, so the cooldown left by an earlier skill has to be
        // cleared here.
        ShowCooldown(0);
    }
}

void SpellSkillItem::Start() { _clickAction->AddPointClick(this, &SpellSkillItem::OnClick); }

void SpellSkillItem::Update() {
    if (_skill && !_lockGo->IsActiveInHierarchy()) ShowCooldown(_skill->CDProgress());
}

void SpellSkillItem::OnClick() {
    constexpr int EquipSkillsJump = 10015;
    if (!_skill) UIHandle::Jump(EquipSkillsJump);
}

void SpellSkillItem::ShowCooldown(float progress) {
    _progressImage->FillAmount = progress;
    // The remaining time is read only when progress is above 0, which is what lets an empty slot
    // call this with 0 while _skill is null.
    _cdText->Text = progress > 0 ? Format("{0:F1}", _skill->ResidueCD()) : "";
}
