#pragma once

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Image;
class Label;

/// One talent by its id: quality gem, name and, where the row has a label for it, what it does.
class GirlTalentItem : public UISimpleItem<int> {
public:
    void Describe(Fields& field) override;

private:
    void OnInit(const int& talentId) override;

    Handle<Image> _gradeImage;
    Handle<Label> _nameText, _desText;
};

/// A girl's talents with their descriptions. Argument: her BagItem.
class UITalentEntryPanel : public UIPopupBase {
public:
    static void OpenFor(const BagItemPtr& girl);

private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args& args) override;

    Rows<GirlTalentItem> _talentItemList;
};
