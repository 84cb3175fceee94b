#pragma once

#include <vector>

#include "screens/service/tips/UIItemInfo.h"

class Button;
class InputField;

/// An item cell with a price and a count, which the player steps or types. The owner decides what the count becomes.
class UIItemInfoWithCountOperate : public UIItemInfo {
public:
    using CountCallback = std::function<void(int id, int count)>;

    void Describe(Fields& field) override;

    void SetCountOperateCallback(IdCallback decCallback, IdCallback incCallback, CountCallback operateCountChangeCallback);
    void SetPrice(int price) const;
    void SetOperateCount(int count);
    void SetLockState(bool isLocked) const override;

private:
    void ParseCount(const std::string& text);

    std::vector<Handle<Node>> _lockHideObjects;
    Handle<Button> _decBtn, _incBtn;
    Handle<Label> _priceText;
    Handle<InputField> _countInputField;
    int _curOperateCount = 0;
    CountCallback _operateCountChangeCallback;
};
