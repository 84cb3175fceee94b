#pragma once

#include <array>

#include "engine/core/Geometry.h"

/// The constants that are built in rather than configured.
namespace GlobalConstData {

constexpr const char* GameVersion = "1.0.0";

constexpr int GoldItemId = 1;
constexpr int DiamondItemId = 2;
constexpr int ExpItemId = 3;
constexpr int CaptureItemId = 5;

constexpr int EmptyRoleId = 99;
constexpr int AtkIntervalMs = 1000;
constexpr float PressHoldTimeThreshold = 0.5f;

/// The status type of a buff that makes its holder invulnerable.
constexpr int NiuBi = 998;

/// Places on the battle strip: the hero, the opposing side and the player's girls, in slot order.
constexpr Vec2 PlayerPos{-1, 3};
constexpr std::array<Vec2, 3> MonsterPos{{{1, 3}, {2, 4}, {2, 2}}};
constexpr std::array<Vec2, 3> BodyPos{{{-1, 3}, {-2, 4}, {-2, 2}}};
constexpr float RoleZoom = 1.0f;
constexpr float GirlZoom = 1.0f;

/// The text id of an item grade's name; empty outside 1 to 4.
constexpr const char* GradeName(int grade) {
    constexpr std::array GradeNameDict{"稀有", "史诗", "传说", "神话"};
    return grade >= 1 && grade <= 4 ? GradeNameDict[grade - 1] : "";
}

}  // namespace GlobalConstData
