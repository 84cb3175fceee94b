/*
 * Shows the two levels passed in and, for five attributes, the hero's totals at each. Both sets of
 * totals are asked for by level when the panel opens, so the old values need not have been kept
 * from before the level-up. Closing is what triggers UIHandle::ShowItemList.
 */
#include "screens/hero/level/UILvUpPanel.h"

#include "battle/director/BattleManager.h"
#include "data/config/HeroTables.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Text.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "ui/UIHandle.h"

void UILvUpPanel::OnOpen(const Args& args) {
    const int preLv = args.Require<int>(0);
    const int curLv = args.Require<int>(1);
    SetText("Text_PreLv", ToText(preLv));
    SetText("Text_CurLv", ToText(curLv));
    if (const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(GameDataManager::Instance().AvatarId))
        SetSprite("Image_Icon", skin->Icon);

    using enum E_AttributeType;
    const AttributeContainer before = BattleManager::Instance().GetPlayerAttrContainer(preLv);
    const AttributeContainer after = BattleManager::Instance().GetPlayerAttrContainer(curLv);
    std::vector<SimpleAttrItem::AttrData> rows;
    // The order here is the order of the rows.
    for (const E_AttributeType type : {Hp_Max, PhysicalAttack, MagicAttack, PhysicalDefense, MagicDefense})
        rows.push_back({static_cast<int>(type), before.GetTotalValue(type), after.GetTotalValue(type)});
    UIHandle::RefreshItemList(rows, _attrItemList, GetUI<SimpleAttrItem>("AttrItem"));
}

void UILvUpPanel::OnClose() { UIHandle::ShowItemList(); }
