#pragma once

#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
struct PaymentCfg;

/// One top-up product with its first-purchase bonus; a tap starts the platform's payment.
class PayItem : public UISimpleItem<const PaymentCfg*> {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnInit(const Data& cfg) override;
    void OnClickButton() const;

    const PaymentCfg* _cfg = nullptr;
    Handle<Button> _clickBtn;
    Handle<Image> _iconImage, _extendImage;
    Handle<Label> _priceText, _countText, _extendCountText;
};

/// The top-up screen.
class UIPayPanel : public UIPanelBase {
private:
    void AddUIListeners() override { CloseOn({"Button_Close"}, false); }
    void OnOpen(const Args& args) override;

    Rows<PayItem> _itemList;
};
