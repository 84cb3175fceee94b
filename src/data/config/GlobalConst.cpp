#include "data/config/GlobalConst.h"

#include <algorithm>

#include "data/config/CfgCell.h"
#include "data/config/CfgManager.h"
#include "data/config/GeneralTables.h"

namespace {

template <class T>
T Read(const std::string& name) {
    const GlobalConstCfg* row = GlobalConstCfg::GetDataById(name);
    if (!row) return T{};
    try {
        return CfgCell::GetValue<T>(row->Parm);
    } catch (const CfgError& error) {
        CfgManager::Instance().LogError("GlobalConstCfg", name + ": " + error.what());
        return T{};
    }
}

}  // namespace

int GlobalConst::Int(const std::string& name) { return Read<int>(name); }

std::vector<int> GlobalConst::Ints(const std::string& name) { return Read<std::vector<int>>(name); }

int DailyAttempts::FreeTimes() const { return GlobalConst::Int(FreeTimesName); }

std::optional<ItemAmount> DailyAttempts::NextCost(int used) const {
    const int paid = used - FreeTimes();
    if (paid < 0) return std::nullopt;
    const auto costs = Read<std::vector<std::string>>(CostsName);
    if (costs.empty()) return std::nullopt;
    return CfgHandle::ParseItem(costs[std::min<size_t>(paid, costs.size() - 1)]);
}
