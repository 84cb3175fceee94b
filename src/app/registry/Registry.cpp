#include "app/registry/Registry.h"

#include "engine/EngineComponents.h"

void RegisterEverything() {
    RegisterEngineComponents();
    RegisterFramework();
    RegisterBattle();
    RegisterHeroScreens();
    RegisterTownScreens();
    RegisterServiceScreens();
}
