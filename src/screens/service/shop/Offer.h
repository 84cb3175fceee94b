#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Image;
struct GoodsCfg;
struct ItemCfg;

/// What one unit costs.
struct Price {
    /// From a table's pair; nothing for one that is short or negative.
    static std::optional<Price> Read(const std::vector<int>& pair, bool isMoney = false);

    int64_t Total(int count) const { return int64_t{Amount} * count; }
    std::string Text(int count = 1) const;
    /// Shows the currency's icon; real money has none.
    void ShowCoin(Image& icon) const;

    int CoinId = 0;
    int Amount = 0;
    bool IsMoney = false;
};

/// A goods row, as the shelf and the purchase popup both read it.
struct Offer {
    explicit Offer(const GoodsCfg& goods);

    bool CanBeBought() const { return Item && Cost; }
    bool IsLimited() const;
    /// The most that one purchase may take: what is left of the limit, else what the balance affords; at least 1.
    int MaxCount(int boughtCount) const;
    void ShowPicture(Image& icon, Image& frame) const;

    const GoodsCfg* Goods;
    /// Null when the item table has no such row.
    const ItemCfg* Item;
    std::optional<Price> Cost, FormerCost;
};
