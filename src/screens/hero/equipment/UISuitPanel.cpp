/*
 * Lists the bonuses of one suit with the number of pieces each needs, and colours them by how many
 * the hero wears.
 */
#include "screens/hero/equipment/UISuitPanel.h"

#include "battle/director/BattleManager.h"
#include "data/config/EquipTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/TextHandle.h"
#include "ui/UIHandle.h"
#include "ui/items/AttributeRows.h"

void SuitItem::Describe(Fields& field) {
    field("desText", _desText);
    field("lvText", _lvText);
}

void SuitItem::OnInit(const EquipSuitCfg* const& cfg) {
    _cfg = cfg;
    _desText->Text = TextHandle::GetText(cfg->Res);
    // A suit named Wolf with a bonus at 4 pieces reads "【Wolf】4：".
    _lvText->Text = Format("【{0}】{1}：", TextHandle::GetText(cfg->Name), cfg->Group_num);
}

void SuitItem::SetSuitState() {
    // The threshold itself counts: with 3 pieces worn, the bonus for 2 is reached and the one for
    // 4 is not.
    const bool isReached = BattleManager::Instance().GetSuitCount(_cfg->Group_id) >= _cfg->Group_num;
    _desText->Tint = _lvText->Tint = *Color::Parse(isReached ? "#6AA95A" : "#6B5244");
}

void UISuitPanel::AddUIListeners() { CloseOn({"Button_BG", "Button_Close"}); }

void UISuitPanel::OnOpen(const Args& args) {
    const int suitId = args.Require<int>(0);
    SetText("Text_SuitName", SuitName(suitId));
    UIHandle::RefreshItemList(EquipSuitCfg::GetGroupDataListByGroupId("Group_id", suitId), _itemList, GetUI<SuitItem>("SuitItem"));
    for (SuitItem* row : _itemList) row->SetSuitState();
    // The descriptions differ in length, so the window is laid out after the rows have their text.
    Layout::Rebuild(*GetUIObject("Window"));
}
