#pragma once

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
struct SectionCfg;

/// One chapter in the list; it is grey until it has been reached.
class ChapterItem : public UISimpleItem<const SectionCfg*> {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnInit(const Data& cfg) override;
    void OnClick() const;

    Handle<Button> _btn;
    Handle<Image> _picture;
    Handle<Label> _chapter, _name;
    Handle<Node> _lockGo;
    Data _cfg = nullptr;
};

/// Picks the chapter that the level screen's overlay shows.
class UIChapterSelectPanel : public UIPopupBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args&) override;

    Rows<ChapterItem> _itemList;
};
