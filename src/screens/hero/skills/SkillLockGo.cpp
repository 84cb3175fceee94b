/*
 * Compares the player's level with the one configured for this slot and sets the lock and the
 * controls to match.
 */
#include "screens/hero/skills/SkillLockGo.h"

#include "data/config/GlobalConst.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "screens/hero/skills/HeroSkills.h"

void SkillLockGo::Describe(Fields& field) {
    field("slot", _slot);
    field("root", _root);
    field("unlockLvText", _unlockLvText);
    field("btn", _btn);
    field("toggle", _toggle);
}

void SkillLockGo::OnEnable() {
    const int level = ElementOr(GlobalConst::Ints("SkillSlotUnlockLevel"), _slot);
    // Reaching the level exactly is enough: a slot that opens at 10 is free at level 10.
    const bool isUnlocked = GameDataManager::Instance().PlayerLv >= level;
    // A layout may connect a button, a toggle or both, so each is checked before use.
    if (_btn) _btn->Interactable = isUnlocked;
    if (_toggle) _toggle->Interactable = isUnlocked;
    _root->SetActive(!isUnlocked);
    _unlockLvText->Text = HeroSkills::LevelText(level);
}
