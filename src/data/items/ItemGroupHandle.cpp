/*
 * Rolls an item group and appends what it grants to the caller's list. RandomItem chooses a seed
 * and starts a Roll, which first follows the group's replacements and then draws either one entry
 * by weight or each entry by its own chance. An entry grants an item or rolls a further group, so
 * ExecuteItemGroup and Grant call each other, with the depth passed along and _tooDeep shared by
 * the whole roll. Since items go straight into the list, a roll that returns false may still have
 * added some.
 */
#include "data/items/ItemGroupHandle.h"

#include <fmt/core.h>

#include "data/config/ItemTables.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "framework/AdvDebug.h"

namespace {

using RandomItemInfo = ItemGroupHandle::RandomItemInfo;
using Reports = std::vector<std::string>;

constexpr const char* DebugTag = "ItemGroupHandle";
constexpr int SingleGroupTotalWeight = 1000000;
constexpr int RandomTypeCombine = 1;
constexpr int RandomTypeIndependent = 2;
constexpr int ContentTypeItem = 1;
constexpr int ContentTypeGroup = 2;
constexpr int DeepestChain = 50;  // of replacements, and of groups within groups

/// Gives each roll that names no seed one of its own.
struct Seeds : Singleton<Seeds> {
    // Kept apart from the generator inside each Roll, so the number of draws a roll makes does not
    // shift the seeds of later ones.
    RandomGenerator seedRandom;
};

struct Entry {
    int Kind = 0;
    int Id = 0;
    int Count = 0;
};

// Reads "kind:id:count": "2:7:3" becomes kind 2, id 7, count 3, that is, three rolls of group 7.
// Too few or too many parts, or one that is not a number, give nullopt.
std::optional<Entry> SplitTypeValue(std::string_view text) {
    const auto numbers = Map(Split(text, ':'), ParseNumber<int>);
    if (numbers.size() != 3 || Contains(numbers, std::nullopt)) return std::nullopt;
    return Entry{*numbers[0], *numbers[1], *numbers[2]};
}

// Asks HasData first, so a missing group comes back as null and the caller can report it in its
// own words.
const ItemGroupCfg* FindGroup(int id) { return ItemGroupCfg::HasData(id) ? ItemGroupCfg::GetDataById(id) : nullptr; }

void AddLog(AdvDebug::LogLevel level, const std::string& text, Reports* reports) {
    using enum AdvDebug::LogLevel;
    // Relies on the order of LogLevel: anything below Warning is neither logged nor reported.
    if (level < Warning) return;
    AdvDebug::BasicLog(level, DebugTag, text);
    if (reports) reports->push_back((level == Critical ? "严重: " : level == Error ? "错误: " : "警告: ") + text);
}

/// One roll in progress.
class Roll {
public:
    Roll(uint64_t seed, std::vector<RandomItemInfo>& result, Reports* reports)
        : _random(seed), _result(result), _reports(reports) {}

    bool ExecuteItemGroup(const ItemGroupCfg& start, int depth) {
        const ItemGroupCfg& group = FollowReplacements(start);
        if (group.Type != RandomTypeCombine && group.Type != RandomTypeIndependent) {
            Report("传入的ItemGroupCfg类型不支持[{0}]，请检查", group.Type);
            return false;
        }
        // The two lists are read by the same index, so unequal lengths would pair weights with the
        // wrong entries or run past the end.
        if (group.TypeValue.size() != group.Weight.size()) {
            Report("ItemGroupCfg[{0}]: TypeValue 和 Weight 长度不一致，需要检查配置表", group.Id);
            return false;
        }
        // A weighted pick that finds nothing to pick fails; rolling every entry on its own never does.
        const bool drawn = group.Type == RandomTypeCombine ? DrawOne(group, depth) : DrawEach(group, depth);
        // Results of nested groups are not passed up, so the flag is what makes the outermost call
        // return false after a nesting cut-off at any level.
        return drawn && !_tooDeep;
    }

private:
    template <class... T>
    void Report(fmt::format_string<T...> format, T&&... values) {
        AddLog(AdvDebug::LogLevel::Error, fmt::format(format, std::forward<T>(values)...), _reports);
    }

    // Follows the chain until a group has no valid replacement. The loop runs for depths 0 to 50,
    // so a group that replaces itself is followed 51 times; then the error is reported and the
    // roll goes on with the group reached.
    const ItemGroupCfg& FollowReplacements(const ItemGroupCfg& start) {
        const ItemGroupCfg* group = &start;
        for (int depth = 0; depth <= DeepestChain; ++depth) {
            const ItemGroupCfg* next = Replacement(*group);
            if (!next) return *group;
            group = next;
        }
        Report("替换随机物品组深度大于50，强制停止替换");
        return *group;
    }

    // Null means that the group is rolled as it stands, either because ReplaceType is 0 or because
    // the replacement was reported as unusable.
    const ItemGroupCfg* Replacement(const ItemGroupCfg& group) {
        if (group.ReplaceType == 0) return nullptr;
        const ItemGroupCfg* next = FindGroup(group.ReplaceGroup);
        // Only the presence of two readable numbers is checked; their values do not influence the
        // choice, so "0:0" passes as well as "3:5".
        const auto condition = Map(Split(group.ReplaceValue, ':'), ParseNumber<int>);
        if (group.ReplaceType != 1 && next) {
            Report("不支持的随机物品组{0}替换类型{1}，强制停止替换", group.Id, group.ReplaceType);
        } else if (group.ReplaceType != 1) {
            Report("不支持的随机物品组{0}替换类型{1}，且替换后的{2}找不到，强制停止替换", group.Id, group.ReplaceType,
                   group.ReplaceGroup);
        } else if (!ElementOr(condition, 0) || !ElementOr(condition, 1)) {
            Report("随机物品组[{0}]替换条件[{1}]参数个数小于2 或者 解析错误，停止替换", group.Id, group.ReplaceValue);
        } else if (!next) {
            Report("随机物品组[{0}]替换后的[{1}]找不到，强制停止替换", group.Id, group.ReplaceGroup);
        } else {
            return next;
        }
        return nullptr;
    }

    // Each weight is a chance in millionths.
    bool DrawEach(const ItemGroupCfg& group, int depth) {
        for (size_t i = 0; i < group.Weight.size(); ++i) {
            // A weight of 250000 is a 25% chance: a draw of 249999 grants the entry and 250000
            // skips it. The draw comes before the entry is read, so each entry uses up one draw,
            // and a faulty entry is reported only when its draw succeeds.
            if (_random.Range(0, SingleGroupTotalWeight) >= group.Weight[i]) continue;
            if (const auto entry = ReadEntry(group, i)) Grant(*entry, depth);
        }
        return true;
    }

    // Picks by running total over the usable entries. Weights 30 and 70 give running weights 30
    // and 100, so a draw of 29 takes the first entry and a draw of 30 the second. Faulty entries
    // are left out of the total, which raises the chances of the rest.
    bool DrawOne(const ItemGroupCfg& group, int depth) {
        std::vector<std::pair<int, Entry>> byRunningWeight;
        int total = 0;
        for (size_t i = 0; i < group.Weight.size(); ++i) {
            const auto entry = ReadEntry(group, i);
            if (!entry) continue;
            if (entry->Kind == ContentTypeItem || entry->Kind == ContentTypeGroup) {
                // The sum saturates, since an overflowing int would be undefined behaviour and
                // could break the rising order that the search below depends on.
                byRunningWeight.emplace_back(total = SaturatingAdd(total, group.Weight[i]), *entry);
            } else {
                Report("ItemGroupCfg[{0}]中TypeValue[{1}]有不支持的物品类型[{2}]", group.Id, i + 1, entry->Kind);
            }
        }
        const int drawn = _random.Range(0, total);
        for (const auto& [weight, entry] : byRunningWeight) {
            if (weight > drawn) {
                Grant(entry, depth);
                return true;
            }
        }
        return false;
    }

    // Gives nullopt for unreadable text and for a group that does not exist. Grant depends on the
    // second check when it dereferences FindGroup.
    std::optional<Entry> ReadEntry(const ItemGroupCfg& group, size_t index) {
        const auto entry = SplitTypeValue(group.TypeValue[index]);
        if (!entry) {
            Report("ItemGroupCfg[{0}].TypeValue[{1}]解析错误，需要检查配置表", group.Id, index);
        } else if (entry->Kind == ContentTypeGroup && !FindGroup(entry->Id)) {
            Report("ItemGroupCfg[{0}]引用的ItemGroupCfg[{1}]不存在", group.Id, entry->Id);
            return std::nullopt;
        }
        return entry;
    }

    void Grant(const Entry& entry, int depth) {
        if (entry.Kind == ContentTypeItem) _result.push_back({entry.Id, entry.Count});
        if (entry.Kind != ContentTypeGroup) return;
        // The limit ends all nesting in this roll: a group that holds itself twice would take 2^50 draws otherwise.
        if (depth >= DeepestChain && !std::exchange(_tooDeep, true)) {
            Report("ItemGroupCfg[{0}]嵌套深度大于50，强制停止", entry.Id);
        }
        // Each repetition draws afresh, so a count of 3 can give three different results. A nested
        // group that fails does not stop the others.
        for (int i = 0; i < entry.Count && !_tooDeep; ++i) ExecuteItemGroup(*FindGroup(entry.Id), depth + 1);
    }

    RandomGenerator _random;
    std::vector<RandomItemInfo>& _result;
    Reports* _reports;
    bool _tooDeep = false;
};

}  // namespace

bool ItemGroupHandle::RandomItem(const ItemGroupCfg* cfg, std::vector<RandomItemInfo>* result,
                                 std::optional<int> specialRandomSeed, int /*leftPlayerId*/, int /*rightPlayerId*/,
                                 std::vector<std::string>* reports) {
    if (!cfg || !result) {
        AddLog(AdvDebug::LogLevel::Critical,
               cfg ? "传入的 result 为 null，请检查!!!" : "传入的 ItemGroupCfg 数据为空，请检查!!!", reports);
        return false;
    }
    // Drawn even when the caller names a seed, so that later rolls without one get the same seeds
    // either way.
    const uint64_t drawn = Seeds::Instance().seedRandom.Next();
    // A negative seed wraps around in the conversion, which is well defined: -1 becomes the
    // largest uint64_t.
    const uint64_t seed = specialRandomSeed ? static_cast<uint64_t>(*specialRandomSeed) : drawn;
    return Roll(seed, *result, reports).ExecuteItemGroup(*cfg, 0);
}
