#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// A counter that follows every change of the currencies while it is enabled.
class CoinCounter : public Component {
protected:
    virtual void Refresh() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// The balance of one currency.
class CoinItem : public CoinCounter {
public:
    void Describe(Fields& field) override;

private:
    void Start() override;
    void Refresh() override;

    int _itemId = 0;
    Handle<Image> _coinImage;
    Handle<Label> _countText;
};

/// Gold and diamonds, and optionally a slot for one more currency.
class TopCoin : public CoinCounter {
public:
    void Describe(Fields& field) override;

    /// Shows that currency's present balance in the extra slot; an id of 0 or less hides the slot.
    void SetExtendCoin(int itemId);

private:
    void OnEnable() override;
    void Start() override;
    void Refresh() override;

    Handle<Button> _diamondBtn;
    Handle<Label> _goldText, _diamondText;
    Handle<Node> _extendCoinGo;
    Handle<Image> _extendIcon;
    Handle<Label> _extendText;
};
