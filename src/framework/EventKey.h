/*
 * Names the keys that ActionManager takes to subscribe, unsubscribe and raise. The bus matches by
 * text, so two constants with equal text would be one event; here each text equals its constant's
 * name, which keeps them apart. Nothing in a key's type fixes its arguments, so the notes beside
 * the keys are what raisers and handlers must agree on.
 */
#pragma once

#include <string_view>

/// The names of the events on the bus. An event has no arguments unless one is noted.
namespace EventKey {

// A fraction rather than a percentage: half done is 0.5.
inline constexpr std::string_view UpdateLoadingProgress = "UpdateLoadingProgress";  // float: 0 to 1
inline constexpr std::string_view UpdateLoadingTip = "UpdateLoadingTip";            // text
inline constexpr std::string_view LanguageChange = "LanguageChange";
inline constexpr std::string_view LoginSuccess = "LoginSuccess";
inline constexpr std::string_view Logout = "Logout";
inline constexpr std::string_view SelectServerSuccess = "SelectServerSuccess";
inline constexpr std::string_view BagItemCountChange = "BagItemCountChange";  // the changed bag item
inline constexpr std::string_view GetNewBagItem = "GetNewBagItem";            // the added bag item
// Unlike the two bag events above, this one does not carry the item, so a handler has to look up
// the current state itself.
inline constexpr std::string_view ReadBagItem = "ReadBagItem";
inline constexpr std::string_view ReadSlot = "ReadSlot";
// One event may stand for several girls, so a handler has to go through the list.
inline constexpr std::string_view GetNewGirl = "GetNewGirl";  // the list of the captured girls' bag items
inline constexpr std::string_view GetReward = "GetReward";
inline constexpr std::string_view RefreshCurrency = "RefreshCurrency";
inline constexpr std::string_view RefreshPlayerLv = "RefreshPlayerLv";
inline constexpr std::string_view GetNewMail = "GetNewMail";
inline constexpr std::string_view RefreshMailList = "RefreshMailList";
inline constexpr std::string_view ReadMail = "ReadMail";
inline constexpr std::string_view RefreshRedPoint = "RefreshRedPoint";
inline constexpr std::string_view ReadNotice = "ReadNotice";
// Only this one of the three shop events tells which store is meant.
inline constexpr std::string_view RefreshShopTab = "RefreshShopTab";  // int: the store id
inline constexpr std::string_view RefreshShop = "RefreshShop";
inline constexpr std::string_view SelectShopTab = "SelectShopTab";
inline constexpr std::string_view RefreshGirlEgg = "RefreshGirlEgg";
inline constexpr std::string_view RefreshMonsterGirlData = "RefreshMonsterGirlData";
inline constexpr std::string_view ResolveGirl = "ResolveGirl";
// Concerns one building type. The bus does not raise it along with RefreshAllBuildData, so a
// handler that must follow both needs both subscriptions.
inline constexpr std::string_view RefreshBuildData = "RefreshBuildData";  // E_BuildingType
inline constexpr std::string_view RefreshAllBuildData = "RefreshAllBuildData";
inline constexpr std::string_view BuildingUpgrade = "BuildingUpgrade";
// A separate event from RefreshPlayerSkill below: keys match as a whole, never by a common
// beginning.
inline constexpr std::string_view RefreshPlayerBattleSkillList = "RefreshPlayerBattleSkillList";
inline constexpr std::string_view RefreshBossChallenge = "RefreshBossChallenge";
inline constexpr std::string_view RefreshQuest = "RefreshQuest";
inline constexpr std::string_view BattleWin = "BattleWin";
inline constexpr std::string_view LevelBattleStart = "LevelBattleStart";
inline constexpr std::string_view RefreshPlayerEquip = "RefreshPlayerEquip";
inline constexpr std::string_view RefreshPlayerAttr = "RefreshPlayerAttr";
inline constexpr std::string_view RefreshPlayerAvatar = "RefreshPlayerAvatar";
inline constexpr std::string_view RefreshSuitCount = "RefreshSuitCount";
inline constexpr std::string_view RefreshPlayerSkill = "RefreshPlayerSkill";
inline constexpr std::string_view SlotUpgraded = "SlotUpgraded";
inline constexpr std::string_view RefreshDayBoss = "RefreshDayBoss";
inline constexpr std::string_view RefreshGirlChallenge = "RefreshGirlChallenge";
inline constexpr std::string_view RefreshGirlTeamPowerPoint = "RefreshGirlTeamPowerPoint";
// RefreshQuest, this key and the 7-day one are three independent events; raising one does not
// reach the handlers of the others.
inline constexpr std::string_view RefreshDayQuestProgress = "RefreshDayQuestProgress";
inline constexpr std::string_view Refresh7DayQuestProgress = "Refresh7DayQuestProgress";
inline constexpr std::string_view RefreshSignInData = "RefreshSignInData";

}  // namespace EventKey
