/*
 * Prepares the fight for one tower floor. OnOpen stores the floor and whether an attempt is left;
 * it has to run before OnRefresh, which hands the tower team to the picker and so triggers the
 * first power calculation, where that flag is read. Update keeps a countdown to the next local
 * midnight. Changes to the team go straight into the player's data and are sent when the challenge
 * starts.
 */
#include "screens/hero/tower/UITowerTeamEditorPanel.h"

#include <ctime>

#include "battle/director/BattleManager.h"
#include "data/config/ChallengeTables.h"
#include "data/config/GlobalConst.h"
#include "data/config/HeroTables.h"
#include "engine/core/Clock.h"
#include "engine/widgets/Button.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/hero/challenge/AttemptCounter.h"
#include "screens/hero/team/TeamPicker.h"
#include "screens/hero/tower/TowerFloors.h"
#include "ui/widgets/Availability.h"

void UITowerTeamEditorPanel::AddUIListeners() {
    CloseOn({"Button_BackToBattle"}, false);
    OnClick("Button_StartChallenge", &UITowerTeamEditorPanel::OnClickStartChallenge);
}

void UITowerTeamEditorPanel::OnOpen(const Args& args) {
    const GameDataManager& role = GameDataManager::Instance();
    _towerId = args.Require<int>(0);
    _layer = args.Require<int>(1);
    RefreshTime();
    if (const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(role.AvatarId)) SetSprite("Image_Avatar", skin->Image);
    SetText("Text_TowerLayer", FloorName(_layer));
    if (const TowerCfg* floor = CfgHandle::GetTowerCfg(_towerId, _layer)) SetText("Text_EnemyPowerPoint", ToText(floor->EnemyForce));
    _hasAttempt = GetUI<AttemptCounter>("Attempts")->Refresh(TowerAttempts, role.TowerChallengeCount);
}

void UITowerTeamEditorPanel::OnRefresh(const Args&) {
    GetUI<TeamPicker>("Root_Team")->Edit(GameDataManager::Instance().TowerTeamAtk, [this] { RefreshPowerPoint(); });
}

void UITowerTeamEditorPanel::Update(int deltaMs) {
    UIPanelBase::Update(deltaMs);
    const int64_t left = _time - Util::GetTimestamp();
    SetText("Text_ChallengeTime", left > 0 ? Format(TextHandle::GetText("{0}后可刷新"), Util::GetTimeStr(left)) : "");
    // The text above still used the old target, so it is blank for this one update and counts
    // towards the next midnight from the following one.
    if (left <= 0) RefreshTime();
}

void UITowerTeamEditorPanel::RefreshTime() {
    const LocalDate today = Clock::Today();
    std::tm tomorrow{};
    // A tm counts years from 1900 and months from 0. On 31 December 2024 the fields become 124, 11
    // and 32, and mktime carries the extra day over to 1 January 2025, 00:00.
    tomorrow.tm_year = today.Year - 1900;
    tomorrow.tm_mon = today.Month - 1;
    tomorrow.tm_mday = today.Day + 1;
    // Lets mktime work out whether daylight saving time applies on that date.
    tomorrow.tm_isdst = -1;
    _time = std::mktime(&tomorrow);
}

void UITowerTeamEditorPanel::RefreshPowerPoint() {
    const AttributeContainer hero = BattleManager::Instance().GetPlayerAttrContainer(GameDataManager::Instance().PlayerLv);
    const int64_t total = GetUI<TeamPicker>("Root_Team")->GirlsPower() + BattleManager::GetPowerPointByAttr(hero);
    SetText("Text_PowerPoint", TextHandle::GetCountStr(total));
    // The hero's own power is part of the total, so a team without girls can start too, provided
    // that the hero has any power and an attempt is left.
    SetAvailable(GetUI<Button>("Button_StartChallenge"), total > 0 && _hasAttempt);
}

void UITowerTeamEditorPanel::OnClickStartChallenge() {
    BattleManager::Instance().ChallengeTower(_towerId, _layer);
    GameClientManager::Instance().SaveTowerTeam();
}
