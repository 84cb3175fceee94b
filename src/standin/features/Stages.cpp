/*
 * Hands out waves of monsters, settles boss fights and moves the role between stages. Requests
 * name a stage by chapter and level. If it lies beyond the furthest stage or has no row, Wave and
 * Clear carry on with role.Current, while Jump refuses.
 */
#include "standin/features/Stages.h"

#include "data/config/GlobalConstData.h"
#include "data/config/StageTables.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::stages {
namespace {

constexpr int LargestWave = GlobalConstData::MonsterPos.size();

Stage Named(const Form& form) { return {form.Unchecked("chapter").AsInt(), form.Unchecked("level").AsInt()}; }

bool IsReached(const Role& role, Stage stage) {
    return stage <= FurthestStage(role) && GameLevelCfg::GetExact(stage.Chapter, stage.Level);
}

const GameLevelCfg& RowOf(Stage stage) { return Found(GameLevelCfg::GetExact(stage.Chapter, stage.Level), "关卡不存在"); }

Items BeatBoss(Role& role, Stage stage) {
    const GameLevelCfg& row = RowOf(stage);
    // The main boss counts as one kill and each entry of Boss2 as another, so two entries make 3.
    RecordDeed(role, E_QuestType::KillMonster, 1 + static_cast<int>(row.Boss2.size()));
    role.Current = StageAfter(stage);
    // Beating a stage again still moves the role on but brings no second bonus. Cleared therefore
    // only ever rises.
    if (stage <= role.Cleared) return {};
    role.Cleared = stage;
    return Grant(role, ParseAmounts(row.FirstPassBonus));
}

}  // namespace

Json Wave(Role& role, const Form& form) {
    if (IsReached(role, Named(form))) role.Current = Named(form);
    const GameLevelCfg& row = RowOf(role.Current);
    std::vector<int> monsters(role.Dice.Range(1, LargestWave + 1));
    // Each monster is drawn separately by weight, so a kind may appear more than once.
    for (int& monster : monsters) monster = Draw(role.Dice, row.Monster, row.MonsterWeight);
    // Kills are never reported, so a wave counts as killed when it is handed out.
    RecordDeed(role, E_QuestType::KillMonster, static_cast<int>(monsters.size()));
    return Json::Object({{"monster", monsters}});
}

Json Clear(Role& role, const Form& form) {
    const Items bonus = IsReached(role, Named(form)) ? BeatBoss(role, Named(form)) : Items();
    return ItemsReply(bonus).Set("chapter", role.Current.Chapter).Set("level", role.Current.Level);
}

Json Jump(Role& role, const Form& form) {
    Require(IsReached(role, Named(form)), "关卡尚未解锁");
    role.Current = Named(form);
    return EmptyReply();
}

}  // namespace standin::stages
