#include "engine/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Visual.h"

void RegisterEngineComponents() {
    // Scene
    ComponentRegistry::Add<CanvasGroup, Clip>();

    // Drawing

    // Widgets

    // Motion

    // Sound
}
