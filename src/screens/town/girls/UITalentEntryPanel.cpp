/*
 * Lists a girl's talents in a popup, with a row type that the girl sheet uses as well. The popup
 * reads the ids from her record, and each row looks up its own talent.
 */
#include "screens/town/girls/UITalentEntryPanel.h"

#include "data/config/GirlTables.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/TextHandle.h"
#include "screens/town/girls/GirlRecord.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"

void GirlTalentItem::Describe(Fields& field) {
    field("gradeImage", _gradeImage);
    field("nameText", _nameText);
    field("desText", _desText);
}

void GirlTalentItem::OnInit(const int& talentId) {
    const MonsterGirlTalentCfg* talent = MonsterGirlTalentCfg::GetDataById(talentId);
    // A talent id without a config row hides its row instead of showing blank fields.
    if (!talent) return SetActive(false);
    _nameText->Text = TextHandle::GetText(talent->Name);
    UIHandle::LoadSprite(_gradeImage, Format("Sprites/EntryGrade/{0}", talent->Quality));
    // The description label is optional, so one class serves templates with and without it.
    if (_desText) _desText->Text = TextHandle::GetText(talent->res);
}

void UITalentEntryPanel::OpenFor(const BagItemPtr& girl) {
    UIManager::Instance().OpenPanel<UITalentEntryPanel>(true, E_PanelLayer::Middle, {girl});
}

void UITalentEntryPanel::OnOpen(const Args& args) {
    const std::vector<int> talents = GirlRecord(*args.Require<BagItemPtr>(0)).TalentList;
    UIHandle::RefreshItemList(talents, _talentItemList, GetUI<GirlTalentItem>("TalentEntryItem"));
    // Scrolls back once the rows are filled, so the list is shown from its beginning.
    GetUI<ScrollView>("Scroll")->ScrollToStart();
    Show("Go_Empty", talents.empty());
}
