/*
 * Maps each request path to the function that serves it. GameServer::Serve looks the path up and
 * visits the variant it finds, and the handler's signature then decides how it is called. One that
 * takes a Role gets the caller's role loaded, caught up and saved around it; one that takes a
 * Visit gets the options, the store and the time, and must do any loading and saving itself.
 * Changing a handler's signature therefore changes who is responsible for the role.
 */
#include "standin/Routes.h"

#include "standin/features/Arena.h"
#include "standin/features/Challenges.h"
#include "standin/features/Entry.h"
#include "standin/features/Gifts.h"
#include "standin/features/Girls.h"
#include "standin/features/Hatchery.h"
#include "standin/features/Hero.h"
#include "standin/features/Idle.h"
#include "standin/features/Mail.h"
#include "standin/features/Quests.h"
#include "standin/features/Shop.h"
#include "standin/features/Stages.h"
#include "standin/features/Town.h"

namespace standin {

// The table is built on the first call, which the language makes safe across threads, and stays
// constant afterwards. Each call returns the same map; Serve depends on that when it compares an
// iterator from one call with the end() of another.
const RouteTable& Routes() {
    // The keys are views, so they must point to text that lives as long as the table, as string
    // literals do. Paths match exactly: "/mail" does not cover "/mail/read". If a path is listed
    // twice, the map silently keeps one entry. The accounts handlers take a Visit because most of
    // them run when there may be no role yet; TopUp does so to compare the account's id first, and
    // then loads, catches up and saves the role itself.
    static const RouteTable routes{
        {"/game/init", accounts::Init},
        {"/user/login-qv", accounts::LogIn},
        {"/user/login-device", accounts::LogInDevice},
        {"/game/server", accounts::ListServers},
        {"/role/enter-game", accounts::EnterServer},
        {"/role/create", accounts::CreateRole},
        {"/role/logout", accounts::LogOut},
        {"/test/clearRole", accounts::ClearRole},
        {"/standin/pay", accounts::TopUp},

        {"/role/info", entry::Info},
        {"/role/heartbeat", entry::Heartbeat},
        {"/role/hangup", idle::QuickInfo},
        {"/role/hangup_quick", idle::Quick},
        {"/battle/monster", stages::Wave},
        {"/battle/clear", stages::Clear},
        {"/battle/change-level", stages::Jump},

        {"/mail", mail::List},
        {"/mail/read", mail::Read},
        {"/mail/get", mail::Take},
        {"/mail/delete", mail::Delete},

        {"/shop/info", shop::Info},
        {"/shop/tab", shop::Tab},
        {"/shop/refresh", shop::Refresh},
        {"/shop/buy", shop::Buy},
        {"/pay/check-pay", shop::CheckPay},
        {"/item/box_open", gifts::OpenBox},
        {"/gift/code", gifts::RedeemCode},
        {"/test/addProp", gifts::AddItem},

        {"/player/equip", hero::Equip},
        {"/player/suit_add", hero::AddSuit},
        {"/town/resolve", hero::Dismantle},
        {"/player/slot_upgrade", hero::UpgradeSlot},
        {"/player/skill_equip", hero::EquipSkill},
        {"/player/skill_unequip", hero::UnequipSkill},
        {"/player/skill_upgrade", hero::UpgradeSkills},
        {"/player/avatar", hero::ChangeAvatar},

        {"/battle/girl_get", girls::Capture},
        {"/girl/warehouse", girls::BuyRoom},
        {"/girl/upgrade", girls::Upgrade},
        {"/girl/resolve", girls::Dismantle},
        {"/girl/equip", girls::Equip},
        {"/girl/unequip", girls::Unequip},

        {"/hatch/info", hatchery::Info},
        {"/hatch/start", hatchery::Start},
        {"/hatch/stop", hatchery::Stop},
        {"/hatch/speedup", hatchery::SpeedUp},
        {"/hatch/get", hatchery::Collect},

        {"/town/info", town::Info},
        {"/town/build", town::Build},
        {"/town/cancel_build", town::Cancel},
        {"/town/product", town::Collect},
        {"/town/product_all", town::CollectAll},
        {"/town/work", town::Assign},
        {"/town/cancel_work", town::Dismiss},
        {"/town/upgrade", town::Upgrade},

        {"/battle/boss_update", challenges::BossInfo},
        {"/battle/boss", challenges::BeatBoss},
        {"/tower/getList", challenges::TowerInfo},
        {"/tower/clear", challenges::ClearFloor},
        {"/tower/towerTeam", challenges::SaveTowerTeam},

        {"/battle/girl_update", arena::Info},
        {"/battle/girl_team", arena::SaveTeam},
        {"/battle/girl_challenge", arena::Report},
        {"/battle/dan_all_reward", arena::ClaimRewards},

        {"/role/quest", quests::ClaimMain},
        {"/daily/getList", quests::DailyList},
        {"/daily/getTaskReward", quests::ClaimDaily},
        {"/daily/getReward", quests::ClaimDailyMilestone},
        {"/daily/getAllReward", quests::ClaimAllDaily},
        {"/new_player_task/getList", quests::NewcomerList},
        {"/new_player_task/getTaskReward", quests::ClaimNewcomer},
        {"/new_player_task/getReward", quests::ClaimNewcomerMilestone},
        {"/new_player_task/getAllReward", quests::ClaimAllNewcomer},
        {"/seven_sign/getList", quests::SignInList},
        {"/seven_sign/getTaskReward", quests::SignIn},
    };
    return routes;
}

}  // namespace standin
