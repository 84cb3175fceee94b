/*
 * Turns the text of named constants into numbers and works out what a daily attempt costs. Every
 * number goes through one helper that logs a bad piece instead of throwing, so a faulty constant
 * does not stop the caller.
 */
#include "data/config/GlobalConst.h"

#include <algorithm>

#include "data/config/CfgCell.h"
#include "data/config/CfgManager.h"
#include "data/config/GeneralTables.h"
#include "engine/core/Lists.h"

namespace {

/// A piece that is no number counts as 0; the table is told of it.
template <class T>
T Number(const std::string& name, std::string_view piece) {
    try {
        return CfgCell::GetValue<T>(piece);
    } catch (const CfgError& error) {
        CfgManager::Instance().LogError("GlobalConstCfg", name + ": " + error.what());
        return T{};
    }
}

}  // namespace

int GlobalConst::Int(const std::string& name) {
    const GlobalConstCfg* row = GlobalConstCfg::GetDataById(name);
    return row ? Number<int>(name, row->Parm) : 0;
}

std::vector<int> GlobalConst::Ints(const std::string& name) {
    const GlobalConstCfg* row = GlobalConstCfg::GetDataById(name);
    std::vector<int> numbers;
    if (row) {
        for (const std::string& piece : Split(row->Parm, ',')) numbers.push_back(Number<int>(name, piece));
    }
    return numbers;
}

int DailyAttempts::FreeTimes() const { return GlobalConst::Int(FreeTimesName); }

std::optional<ItemAmount> DailyAttempts::NextCost(int used) const {
    // With 2 free times, used = 1 gives -1, still free, and used = 2 gives 0, the first price. The
    // sign is tested before the conversion to size_t below, where -1 would become huge and select
    // the last price.
    const int paid = used - FreeTimes();
    const GlobalConstCfg* row = paid < 0 ? nullptr : GlobalConstCfg::GetDataById(CostsName);
    if (!row) return std::nullopt;
    const std::vector<std::string> prices = Split(row->Parm, ',');
    const std::vector<std::string> price = Split(prices[std::min<size_t>(paid, prices.size() - 1)], ':');
    if (price.size() < 2) CfgManager::Instance().LogError("GlobalConstCfg", std::string(CostsName) + ": " + price.front());
    return ItemAmount{Number<int>(CostsName, ElementOr(price, 0)), Number<std::int64_t>(CostsName, ElementOr(price, 1))};
}
