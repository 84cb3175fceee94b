/*
 * Adds the battle's components to the ComponentRegistry; it registers no panels, so PanelRegistry
 * is not needed here.
 */
#include "app/registry/Registry.h"
#include "battle/director/BattleScene.h"
#include "battle/effects/BattleBuffItem.h"
#include "battle/effects/HitNum.h"
#include "battle/effects/RandomStand.h"
#include "battle/fighters/FighterModel.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterBattle() { ComponentRegistry::Add<BattleBuffItem, BattleScene, FighterModel, HitNum, RandomStand>(); }
