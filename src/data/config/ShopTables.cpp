/*
 * Gives the shop tabs, offers, payments and letters their tables, each keyed by Id; an offer leads
 * to its payment row through PayId.
 */
#include "data/config/ShopTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(StoreCfg, Id, Name, Currency, FreshType, FreshTime, FreshCost, OpenTime, CloseTime, GoodsList, GoodsFreshNum);
CFG_TABLE(GoodsCfg, Id, Name, Icon, ItemId, ItemNum, CostType, PayId, OriginalPrice, Price, OpenTime, CloseTime,
          LimitNum, LimitNumFreshType, TagImage, TagTxt);
CFG_TABLE(PaymentCfg, Id, Name, Des, Type, Icon, OriginalPrice, Price, Product, FistBuyProduct, TagImag, TagTxt);
CFG_TABLE(MailCfg, Id, Date, Type, TypeValue, Item, Title, Content, Day);
