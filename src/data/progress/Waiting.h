#pragma once

#include <optional>
#include <string>

#include "data/config/Enums.h"

/// Whether something waits for the player: the rules behind the notice dots.
namespace Waiting {

bool Mail();
bool AnyNotice();
bool AnyGoods();
/// Nothing when no notice or shop has that title.
std::optional<bool> Notice(const std::string& title);
std::optional<bool> Goods(const std::string& shopName);

bool Box();
bool Girl();
bool AnyEquipment();
bool Equipment(E_SlotType slot);
/// A free skill slot, or new chips that pay for an upgrade.
bool Skill();
bool SkillSlot(int slot);
/// An open building whose slots have all finished.
bool Production();

bool MainQuest();
bool DayReward();
bool AnyNewPlayerReward();
bool NewPlayerReward(int day);
bool SignInReward();

}  // namespace Waiting
