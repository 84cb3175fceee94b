/*
 * Previews and carries out the feeding of experience items to a girl. _data holds her stored
 * record, while _curLv and _curExp hold the preview that AddExp moves. Upgrading sends the chosen
 * items and keeps the previewed result in a Feeding until the reply. Only then are the items
 * deducted and the result written to her record, after which the popup, if open, starts afresh and
 * the other screens are notified.
 */
#include "screens/town/girls/UIGirlUpgradePanel.h"

#include "battle/attributes/AttributeType.h"
#include "data/config/GirlTables.h"
#include "data/config/SkillTables.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/EventKey.h"
#include "net/GameClientManager.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "screens/town/girls/GirlExpItem.h"
#include "screens/town/girls/GirlRecord.h"
#include "ui/TipHandle.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

namespace {

// The experience needed to get from this level to the next, or 0 if the table has no row for the
// level.
int ExpToLeave(int level) {
    const MonsterGirlLevelUpCfg* row = MonsterGirlLevelUpCfg::GetDataById(level);
    return row ? row->Exp : 0;
}

}  // namespace

/// What was sent. The popup may show another girl or other choices by the time the reply comes.
struct UIGirlUpgradePanel::Feeding {
    BagItemPtr Girl;
    GameClientManager::ItemCounts Spent;
    int Lv = 0;
    int Exp = 0;
};

void GirlUnlockSkillItem::Describe(Fields& field) { field("iconImage", _iconImage); }

// The skill can be dereferenced because RefreshUnlockSkillList leaves out empty slots.
void GirlUnlockSkillItem::OnInit(const Data& skill) { UIHandle::LoadSprite(_iconImage, skill->Icon); }

void UIGirlUpgradePanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_SelectAll", &UIGirlUpgradePanel::OnClickSelectAll);
    OnClick("Button_Upgrade", &UIGirlUpgradePanel::OnClickUpgrade);
}

void UIGirlUpgradePanel::OnOpen(const Args& args) {
    _item = args.Require<BagItemPtr>(0);
    if (const auto* kind = MonsterGirlCfg::GetDataById(_item->BaseID)) SetSprite("Image_Avatar", kind->Avatar);
    RefreshPanel();
}

void UIGirlUpgradePanel::RefreshPanel() {
    _data = GirlRecord(*_item);
    _curLv = _data.Lv;
    _curExp = _data.Exp;
    SetText("Text_CurLv", std::to_string(_data.Lv));
    UIHandle::RefreshItemList(MonsterGirlLevelUpItemCfg::AllData(), _expItemList, GetUI<GirlExpItem>("GirlExpItem"));
    RefreshLevel();
    RefreshExp();
}

// A negative amount takes experience back and can undo several levels, but never goes below the
// stored level. A gain needs a table row for the next level.
bool UIGirlUpgradePanel::AddExp(int exp) {
    if (exp > 0 && !MonsterGirlLevelUpCfg::HasData(_curLv + 1)) return false;
    const int levelBefore = _curLv;
    _curExp += exp;
    // Subtracts the cost of the level being left, and only then counts up. If level 3 costs 100, a
    // gain of 50 at 80 gives 130, which becomes level 4 with 30. Taking the 50 back gives -20,
    // which returns to level 3 with 80.
    if (exp > 0 && _curExp >= ExpToLeave(_curLv)) _curExp -= ExpToLeave(_curLv++);
    while (_curExp < 0 && _curLv > _data.Lv) _curExp += ExpToLeave(--_curLv);
    // Attributes and unlocked skills depend on the level alone, so they are rebuilt only when it
    // has changed.
    if (_curLv != levelBefore) RefreshLevel();
    RefreshExp();
    return true;
}

void UIGirlUpgradePanel::RefreshExp() const {
    const int needed = ExpToLeave(_curLv);
    SetText("Text_ExpProgress", Format("{0}/{1}", _curExp, needed));
    GetUI<Image>("Image_Progress")->FillAmount = Fraction(_curExp, needed);
    // Both values are compared, since the same experience at another level is a change too.
    SetAvailable(GetUI<Button>("Button_Upgrade"), _curExp != _data.Exp || _curLv != _data.Lv);
}

void UIGirlUpgradePanel::RefreshLevel() {
    SetText("Text_TargetLv", std::to_string(_curLv));
    RefreshAttrItem(_curLv - _data.Lv);
    RefreshUnlockSkillList();
}

void UIGirlUpgradePanel::RefreshAttrItem(int addLv) {
    const MonsterGirlCfg* kind = MonsterGirlCfg::GetDataById(_item->BaseID);
    if (!kind) return;
    const auto grown = [&](E_AttributeType type, int base, float growth) {
        // Level by level, since a product would round differently.
        auto value = static_cast<float>(base);
        // Counts from zero, so a girl of level 1 already has one growth. With base 100, growth
        // 2.5, stored level 4 and previewed level 6, the row shows 110 and an increase of 5.
        for (int level = 0; level < _data.Lv; ++level) value += growth;
        return SimpleAttrItem::AttrData{static_cast<int>(type), value, growth * static_cast<float>(addLv)};
    };
    using enum E_AttributeType;
    const std::vector rows{
        grown(Hp_Max, kind->Hp_Max, kind->Hp_MaxGrow),
        grown(PhysicalDefense, kind->PhysicalDefense, kind->PhysicalDefenseGrow),
        grown(MagicDefense, kind->MagicDefense, kind->MagicDefenseGrow),
        grown(PhysicalAttack, kind->PhysicalAttack, kind->PhysicalAttackGrow),
        grown(MagicAttack, kind->MagicAttack, kind->MagicAttackGrow),
    };
    UIHandle::RefreshItemList(rows, _attrItemList, GetUI<SimpleAttrItem>("SimpleAttrItem"));
}

void UIGirlUpgradePanel::RefreshUnlockSkillList() {
    std::vector<const SkillCfg*> opened;
    for (int slot = 0; const int level : GirlSkillUnlockLevels()) {
        // The slot advances for an empty skill too, which keeps skills and unlock levels in step.
        const SkillCfg* skill = ElementOr(_data.SkillList, slot++);
        // Takes levels above the stored one up to and including the previewed one. Going from 5 to
        // 10 with unlocks at 5, 10 and 15 lists only the skill of level 10.
        if (skill && _data.Lv < level && level <= _curLv) opened.push_back(skill);
    }
    UIHandle::RefreshItemList(opened, _unlockItemList, GetUI<GirlUnlockSkillItem>("GirlUnlockSkillItem"));
    Show("Root_Unlock", !opened.empty());
}

void UIGirlUpgradePanel::OnClickSelectAll() {
    for (const auto& row : _expItemList) {
        while (row->SelectOne()) continue;
    }
}

void UIGirlUpgradePanel::OnClickUpgrade() {
    // While a request is pending its Feeding is still alive, so another tap sends nothing.
    if (!_feedingOnTheWire.expired()) return;
    const auto feeding = std::make_shared<Feeding>(Feeding{_item, {}, _curLv, _curExp});
    for (const auto& row : _expItemList) {
        if (row->SelectCount() > 0) feeding->Spent.emplace_back(row->Item(), row->SelectCount());
    }
    // The member only observes. Once this function returns, the reply handler's copy is what keeps
    // the Feeding alive.
    _feedingOnTheWire = feeding;
    GameClientManager::Instance().GirlUpgrade(_item->ID, feeding->Spent, [this, feeding](auto&) { OnUpgraded(*feeding); });
}

void UIGirlUpgradePanel::OnUpgraded(const Feeding& feeding) {
    for (const auto& [item, count] : feeding.Spent) item->ChangeCount(-count);
    // Starts from the record as it is now and replaces only level and experience, so the other
    // fields keep their current values.
    GirlItemData record = GirlRecord(*feeding.Girl);
    record.Lv = feeding.Lv;
    record.Exp = feeding.Exp;
    feeding.Girl->ChangeExternData(std::move(record));

    // The popup may have been closed meanwhile. The refresh comes after the record is written,
    // because it reads the level and experience from there.
    if (UIManager::Instance().GetPanel<UIGirlUpgradePanel>()) RefreshPanel();
    TipHandle::ShowSmallTip("升级成功");
    ActionManager::Instance().Invoke(EventKey::RefreshMonsterGirlData);
    QuestManager::Instance().RecordQuest(E_QuestType::GirlUpgrade);
}
