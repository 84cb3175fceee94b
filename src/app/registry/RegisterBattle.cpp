#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterBattle() {
    // Components
}
