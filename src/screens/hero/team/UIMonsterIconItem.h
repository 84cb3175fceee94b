#pragma once

#include <functional>

#include "data/items/BagItem.h"
#include "ui/base/UIItemBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
struct MonsterGirlCfg;

/// A girl in a roster or a picker: her figure in her grade's frame, her level, and marks for "chosen" and "at work".
class UIMonsterIconItem : public UIItemBase<BagItemPtr> {
public:
    /// Leaves the cell unmarked and not clickable.
    void SetData(const BagItemPtr& girl, int index) override;
    void RegistClickEvent(std::function<void(UIMonsterIconItem&)> callback);

    void Select() { Show("Go_Select", true); }
    void UnSelect() { Show("Go_Select", false); }
    void SetLvShowState(bool isShow) { Show("Root_Lv", isShow); }
    void RefreshWorkState();

    const BagItemPtr& Item() const { return _item; }
    int Lv() const;
    const MonsterGirlCfg* Cfg() const { return _cfg; }

private:
    void AddUIListeners() override;
    void OnClick();

    BagItemPtr _item;
    const MonsterGirlCfg* _cfg = nullptr;
    std::function<void(UIMonsterIconItem&)> _clickCallback;
};

/// The same picture as a row inside a screen's template. Without a girl it is an empty frame.
class MonsterIconItem : public UISimpleItem<BagItemPtr> {
public:
    void Describe(Fields& field) override;
    void RegistClickEvent(std::function<void(MonsterIconItem&)> callback) { _clickCallback = std::move(callback); }

    void Select() { _selectGo->SetActive(true); }
    void UnSelect() { _selectGo->SetActive(false); }

    const BagItemPtr& Item() const { return _item; }
    int Lv() const;
    const MonsterGirlCfg* Cfg() const { return _cfg; }

private:
    void Awake() override;
    void OnInit(const BagItemPtr& girl) override;
    void OnClick();

    Handle<Button> _iconBtn;
    Handle<Image> _frameImage;
    Handle<Label> _lvText;
    Handle<Node> _lvRoot, _selectGo;
    BagItemPtr _item;
    const MonsterGirlCfg* _cfg = nullptr;
    std::function<void(MonsterIconItem&)> _clickCallback;
};
