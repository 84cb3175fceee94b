#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct GoodsData {
    int TagId = 0;  ///< the store that sells it
    int64_t EndTime = 0;
    int GoodsId = 0;
    int BuyCount = 0;
};

/// One tab of the shop with its current stock.
struct ShopData {
    int Id = 0;
    int64_t EndTime = 0;  ///< when the stock is renewed
    std::vector<std::shared_ptr<GoodsData>> GoodsItemList;

    /// The tab's localized name; "" for a store without a row.
    std::string Name() const;
    /// Whether the player has seen this stock, which the save record knows by end time and name.
    bool IsRead() const;
    void MarkRead() const;
};
