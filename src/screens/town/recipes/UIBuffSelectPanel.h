#pragma once

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class ConsumableItem;
class Image;
class Label;
struct FormulaCfg;

/// One of the canteen's dishes: its effect, how long that lasts, its price, and the button that orders it.
class UIBuffSelectItem : public UISimpleItem<const FormulaCfg*> {
public:
    enum class CityBuffTimeType { Time, EquipCount, GirlEquipCount };

    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnInit(const Data& recipe) override;
    void OnClick() const;

    Handle<Image> _iconImage;
    Handle<Label> _nameText, _desText, _timeText;
    Handle<Button> _btn;
    Handle<ConsumableItem> _consumableItem;
    Rows<ConsumableItem> _consumableItemList;
    const FormulaCfg* _cfg = nullptr;
};

/// The canteen's menu as a list. It closes once the server has taken an order.
class UIBuffSelectPanel : public UIPopupBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args& args) override;
    void OnRefreshAllBuildData() { CloseSelf(); }

    Rows<UIBuffSelectItem> _itemList;
};
