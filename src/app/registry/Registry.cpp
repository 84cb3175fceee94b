/*
 * Runs the area registrations one after another; AppEntry::Launch calls it before instantiating
 * the start scene.
 */
#include "app/registry/Registry.h"

void RegisterEverything() {
    RegisterFramework();
    RegisterLogin();
    RegisterBattle();
    RegisterHeroScreens();
    RegisterRoleScreens();
    RegisterChallengeScreens();
    RegisterTownScreens();
    RegisterGirlScreens();
    RegisterServiceScreens();
}
