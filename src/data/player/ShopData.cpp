/*
 * Looks up a tab's name and combines it with the end time to key the read mark, so stock with a
 * new end time is unread again.
 */
#include "data/player/ShopData.h"

#include "data/config/ShopTables.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"

std::string ShopData::Name() const {
    const StoreCfg* store = StoreCfg::GetDataById(Id);
    return store ? TextHandle::GetText(store->Name) : "";
}

bool ShopData::IsRead() const { return SaveData::Instance().IsReaded(std::to_string(EndTime), Name()); }
void ShopData::MarkRead() const { SaveData::Instance().Read(std::to_string(EndTime), Name()); }
