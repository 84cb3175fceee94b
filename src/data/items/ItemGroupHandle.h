#pragma once

#include <optional>
#include <string>
#include <vector>

struct ItemGroupCfg;

/// Rolls a random item group: one weighted pick, or every entry on its own; entries may be further groups.
class ItemGroupHandle {
public:
    struct RandomItemInfo {
        int ItemId = 0;
        int ItemCount = 0;

        bool operator==(const RandomItemInfo&) const = default;
    };

    /// Appends the roll to `result`; the same seed gives the same items, whoever the players are. Faults in the table
    /// are logged and appended to `reports`. The game's own random sequence is left untouched.
    static bool RandomItem(const ItemGroupCfg* cfg, std::vector<RandomItemInfo>* result,
                           std::optional<int> specialRandomSeed = {}, int leftPlayerId = 0, int rightPlayerId = 0,
                           std::vector<std::string>* reports = nullptr);
    /// No group is reserved for certain players.
    static bool CheckMatchCurPlayers(const ItemGroupCfg&) { return true; }
};
