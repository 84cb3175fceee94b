#pragma once

#include <string>

// A game server, with the player's role on it.
struct ServerData {
    int Id = 0;
    std::string Name;
    // Empty when the player has no role there.
    std::string RoleId;
    std::string RoleName;
    int RoleLv = 0;
    // A PlayerSkinCfg id.
    int RoleAvatar = 0;
};
