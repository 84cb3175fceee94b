#pragma once

#include "data/items/BagItem.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
class UIAction;
class UIGirlUpgradePanel;
struct MonsterGirlLevelUpItemCfg;

/// One kind of experience item on the level-up popup. A tap chooses a unit, and holding keeps choosing.
class GirlExpItem : public UISimpleItem<const MonsterGirlLevelUpItemCfg*> {
public:
    void Describe(Fields& field) override;
    /// False when no unit is left, or the girl can take no more.
    bool SelectOne();
    int SelectCount() const { return _selectCount; }
    /// Null when the player has none.
    const BagItemPtr& Item() const { return _item; }

private:
    void Awake() override;
    void OnInit(const Data& cfg) override;
    void FixedUpdate() override;
    void OnPointerDown();
    void OnPointerUp();
    void OnClickCancel();
    void SetSelectCount(int count);

    Handle<Label> _progressText, _expText;
    Handle<Image> _iconImage, _frameImage;
    Handle<Button> _cancelBtn;
    Handle<UIAction> _select;

    Data _cfg = nullptr;
    Handle<UIGirlUpgradePanel> _panel;
    BagItemPtr _item;
    int _selectCount = 0;
    int _maxCount = 0;
    bool _press = false;
    /// Seconds held since the last repeat.
    float _deltaTime = 0;
};
