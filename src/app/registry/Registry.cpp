#include "app/registry/Registry.h"

#include "engine/EngineComponents.h"

void RegisterEverything() {
    RegisterEngineComponents();
    RegisterFramework();
    RegisterLogin();
    RegisterBattle();
    RegisterHeroScreens();
    RegisterTownScreens();
    RegisterServiceScreens();
}
