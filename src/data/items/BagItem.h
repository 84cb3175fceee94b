#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/config/Enums.h"

struct ItemCfg;
struct SkillCfg;

/// What a piece of hero or girl equipment carries beyond its configuration row.
struct EquipmentItemData {
    bool IsEquip = false;
    int SuitId = -1;  ///< 0 or less: no suit
    std::vector<int> EntryIdList;
};

/// What a monster girl carries beyond her configuration row.
struct GirlItemData {
    int Lv = 0;
    int Exp = 0;
    std::vector<const SkillCfg*> SkillList;  ///< by skill slot; null where the table has no such skill
    std::vector<int> TalentList;
    std::vector<std::string> EquipList;  ///< unique ids; "" is an empty place
};

/// A stack of anything the player can own, girls included. One without a unique id is only for display.
/// Always held by shared_ptr, since it announces itself on the event bus.
class BagItem : public std::enable_shared_from_this<BagItem> {
public:
    using KindRecord = std::variant<std::monostate, EquipmentItemData, GirlItemData>;

    BagItem(int baseId, std::string uid, ::ItemType type);

    const std::string ID;
    int BaseID;
    ::ItemType ItemType;
    int64_t Count = 0;

    /// Null (and logged) when the item table has no such row.
    const ItemCfg* Cfg() const;

    /// A count that falls to 0 takes the item out of the bag before this returns.
    void ChangeCount(int64_t delta);
    void SetCount(int count);

    /// A copy: store it again with ChangeExternData to change the item.
    template <class T>
    std::optional<T> GetExternData() const {
        const T* record = std::get_if<T>(&_externData);
        return record ? std::optional<T>(*record) : std::nullopt;
    }
    void ChangeExternData(KindRecord record) { _externData = std::move(record); }

    /// Orderings for std::sort.
    static bool SortBagItemByTimeInc(const BagItem& a, const BagItem& b);
    static bool SortBagItemByTimeDec(const BagItem& a, const BagItem& b);
    static bool SortBagItemByGradeInc(const BagItem& a, const BagItem& b);
    static bool SortBagItemByGradeDec(const BagItem& a, const BagItem& b);

private:
    KindRecord _externData;
};

using BagItemPtr = std::shared_ptr<BagItem>;
using BagItemList = std::vector<BagItemPtr>;
