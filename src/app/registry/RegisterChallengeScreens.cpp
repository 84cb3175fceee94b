#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/hero/team/UIMonsterIconItem.h"

void RegisterChallengeScreens() { ComponentRegistry::Add<MonsterIconItem>(); }
