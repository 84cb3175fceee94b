/*
 * Both steps end as soon as they run, changing nothing.
 */
#include "battle/skills/RewardSkillActions.h"

void RecordCountSkillAction::Execute() {}

void SetRewardGoldSkillAction::Execute() {}
