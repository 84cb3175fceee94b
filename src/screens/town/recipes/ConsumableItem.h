#pragma once

#include <string>

#include "data/items/BagItem.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;

/// One cost, from an "item:count" text: what the bag has against what is needed. A tap opens the item's details.
class ConsumableItem : public UISimpleItem<std::string> {
public:
    /// How many times the bag covers all the costs that are bound, up to the limit.
    static int AffordableCount(const Rows<ConsumableItem>& cells, int limit);

    void Describe(Fields& field) override;
    /// Shows the need for that many units, at least one.
    void SetCount(int count);

    bool IsSatisfy = false;
    /// How many units the bag covers.
    int MaxCount = 0;

private:
    void Awake() override;
    void OnInit(const std::string& cost) override;
    void OnClick() const;

    Handle<Image> _frameImage, _iconImage;
    Handle<Label> _countText;
    Handle<Button> _clickBtn;
    BagItemPtr _item;
    int _count = 0;
};
