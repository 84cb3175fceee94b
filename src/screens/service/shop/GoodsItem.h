#pragma once

#include <memory>

#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
struct GoodsCfg;
struct GoodsData;
struct Offer;

/// Goods on a shelf; they must have a table row. Once their time is up, it asks for their shop every second.
class GoodsItem : public UISimpleItem<std::shared_ptr<GoodsData>> {
public:
    void Describe(Fields& field) override;

    const GoodsCfg* Cfg() const { return _goodsCfg; }

private:
    void Awake() override;
    void Update() override;
    void OnInit(const Data& data) override;
    void ShowPrices(const Offer& offer) const;
    void RefreshTime() const;
    void OnClickBuy() const;

    Handle<Label> _nameText, _timeText, _discountText, _countText, _coinPreText, _coinText, _limitText;
    Handle<Image> _discountImage, _frameImage, _iconImage, _coinPreImage, _coinImage;
    Handle<Button> _buyButton;
    Handle<Node> _preRoot, _coinRoot, _limitRoot, _nullRoot;
    Data _data;
    const GoodsCfg* _goodsCfg = nullptr;
    float _timeCount = 0;
};
