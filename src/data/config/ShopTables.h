#pragma once

#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// A tab of the shop.
struct StoreCfg : JsonCfg<StoreCfg> {
    int Id = 0;
    std::string Name;
    int Currency = 0;            ///< item id of the currency shown at the top
    int FreshType = 0;           ///< 1: a refresh button with a cost
    std::string FreshTime;       ///< refresh time text; empty: no refresh countdown
    std::vector<int> FreshCost;  ///< item id, amount
    std::string OpenTime;
    std::string CloseTime;
    std::vector<std::string> GoodsList;
    int GoodsFreshNum = 0;
};

/// An offer in the shop.
struct GoodsCfg : JsonCfg<GoodsCfg> {
    int Id = 0;
    std::string Name;
    std::string Icon;
    int ItemId = 0;
    int ItemNum = 0;
    int CostType = 0;                ///< 1: the price shows without a currency icon
    int PayId = 0;                   ///< PaymentCfg id
    std::vector<int> OriginalPrice;  ///< item id, amount before the discount
    std::vector<int> Price;          ///< item id, amount
    std::string OpenTime;
    std::string CloseTime;  ///< empty: the countdown reads as refresh, else as closing
    int LimitNum = 0;       ///< purchase limit
    int LimitNumFreshType = 0;
    std::string TagImage;
    std::string TagTxt;
};

/// A real-money product.
struct PaymentCfg : JsonCfg<PaymentCfg> {
    int Id = 0;
    std::string Name;
    std::string Des;
    int Type = 0;  ///< 1: shown on the top-up screen
    std::string Icon;
    int OriginalPrice = 0;
    int Price = 0;
    std::vector<std::string> Product;         ///< item:count
    std::vector<std::string> FistBuyProduct;  ///< item:count
    std::string TagImag;
    std::string TagTxt;
};

/// A letter that the server sends.
struct MailCfg : JsonCfg<MailCfg> {
    int Id = 0;
    std::string Date;
    int Type = 0;
    std::string TypeValue;
    std::vector<std::string> Item;
    std::string Title;
    std::string Content;
    int Day = 0;
};
