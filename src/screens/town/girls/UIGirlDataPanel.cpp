/*
 * Shows all sections of the sheet for one girl, who need not belong to the player. Worn pieces and
 * the detail button depend on what the bag contains. The detail button leaves this popup for the
 * girl tab and opens the full detail screen there.
 */
#include "screens/town/girls/UIGirlDataPanel.h"

#include "data/items/BagManager.h"
#include "engine/core/Lists.h"
#include "screens/hero/main/UIMainPanel.h"
#include "screens/town/girls/GirlRecord.h"
#include "screens/town/girls/UIGetGirlPanel.h"
#include "screens/town/girls/UISelectGirlPanel.h"
#include "screens/town/girls/UITalentEntryPanel.h"
#include "ui/UIManager.h"

void UIGirlDataPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Detail", &UIGirlDataPanel::OnClickDetail);
    OnClick("Button_Talent", [this] { UITalentEntryPanel::OpenFor(_item); });
}

void UIGirlDataPanel::OnOpen(const Args& args) {
    const auto inBag = [](const std::string& uid) { return BagManager::Instance().GetBagItemByUniqueId(uid); };
    _item = args.Require<BagItemPtr>(0);
    _sheet.ShowGirl(*_item);
    _sheet.ShowSkillLocks(*_item);
    _sheet.ShowRace(*_item);
    _sheet.ShowAttributes(*_item);
    // Each equipment id gives one entry, and an id that the bag does not find becomes a null
    // piece, so positions are kept.
    _sheet.ShowEquipment(Map(GirlRecord(*_item).EquipList, inBag));
    // The detail screen is for the player's own girls, so the button shows only if the bag finds
    // her id.
    Show("Button_Detail", inBag(_item->ID) != nullptr);
}

void UIGirlDataPanel::OnClickDetail() {
    UIManager& screens = UIManager::Instance();
    CloseSelf(false);
    screens.ClosePanel<UIGetGirlPanel>(false);
    if (const auto tabs = screens.GetPanel<UIMainPanel>()) tabs->SelectTab(E_MainTabType::Girl);
    // A detail screen that is open already would keep its girl.
    screens.ClosePanel<UISelectGirlPanel>(false);
    screens.OpenPanel<UISelectGirlPanel>(false, E_PanelLayer::Bottom, {_item});
}
