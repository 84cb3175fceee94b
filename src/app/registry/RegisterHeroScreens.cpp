#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/PanelRegistry.h"

void RegisterHeroScreens() {
    // Screens

    // Components
}
