#pragma once

#include <string>

#include "data/items/BagItem.h"
#include "ui/base/UISimpleItem.h"

class Image;
class Label;
class UIAction;

/// One reward: icon, grade frame and count. A tap can open the item's details.
class RewardItem : public UISimpleItem<BagItemPtr> {
public:
    void Describe(Fields& field) override;

    /// Appends a suffix to the count, such as a unit of time. Call it after each binding.
    void SetExtendStr(const std::string& text);
    void SetClickState(bool isCanClick) { _isCanClick = isCanClick; }

protected:
    void OnInit(const BagItemPtr& item) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerLvChanged();
    void OnClick() const;
    std::string CountText() const;

    Handle<Label> _countText;
    Handle<Image> _iconImage, _frameImage;
    Handle<UIAction> _action;
    bool _isCanClick = false;
    BagItemPtr _item;
    std::string _extendStr;
};
