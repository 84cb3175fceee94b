/*
 * Fills the popup from one boss row. Level, story, scene and stats come from that row and its
 * attribute set, while the icon, name and skills need the monster row that it points to.
 */
#include "screens/hero/challenge/UIBossMessagePanel.h"

#include "battle/director/BattleManager.h"
#include "data/config/CfgHandle.h"
#include "data/config/ChallengeTables.h"
#include "data/config/StageTables.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "framework/TextHandle.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "screens/hero/skills/ShowSkillItem.h"
#include "ui/UIHandle.h"

namespace {

/// From "id:level".
const SkillCfg* ParseSkill(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ':');
    // Whatever does not parse counts as 0: "12:3" looks up skill 12 at level 3, while "12:x" looks
    // up level 0.
    const auto number = [&](int index) { return ParseNumber<int>(ElementOr(parts, index)).value_or(0); };
    return CfgHandle::GetSkillCfg(number(0), number(1));
}

std::vector<AttrLine> ShownStats(const BossBattleCfg& boss) {
    using enum E_AttributeType;
    const AttributeContainer sheet = BattleManager::GetAttrByAttrSetId(boss.BossAttr, boss.BossLevel);
    // The order of this array is the order of the rows on screen.
    return Map(std::array{Hp_Max, PhysicalDefense, MagicDefense, PhysicalAttack, MagicAttack, AttackSpeed},
               [&](E_AttributeType type) { return AttrLine{static_cast<int>(type), sheet.GetTotalValue(type)}; });
}

}  // namespace

void UIBossMessagePanel::OnOpen(const Args& args) {
    const BossBattleCfg& boss = *args.Require<const BossBattleCfg*>(0);
    SetText("Text_Lv", Format("{0}{1}", TextHandle::GetText("等级"), boss.BossLevel));
    SetText("Text_Des", TextHandle::GetText(boss.BossDes));
    SetSprite("Image_Scene", boss.BossImag);
    UIHandle::RefreshItemList(ShownStats(boss), _attrItemList, GetUI<SimpleAttrItem>("SimpleAttrItem"));

    const MonsterCfg* monster = MonsterCfg::GetDataById(boss.BossId);
    // The stats are already shown by now, as they don't depend on the monster. Without its row,
    // the icon, name and skills are left untouched.
    if (!monster) return;
    SetSprite("Image_Icon", monster->Icon);
    SetText("Text_Name", TextHandle::GetText(monster->Name));
    UIHandle::RefreshItemList(Map(monster->Skill, ParseSkill), _skillItemList, GetUI<ShowSkillItem>("SkillItem"));
}
