/*
 * Runs Start and the tick hooks of scheduled components, and at the end of a frame destroys doomed
 * nodes, prunes the tick list and frees the graveyard.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/core/Guard.h"

// Set by hand, as RefreshActivity finds a node without a parent inactive.
Scene::Scene() { _root._activeInHierarchy = true; }

void Scene::EndFrame() {
    // The list is emptied first, so nodes doomed by these hooks wait for the next EndFrame.
    for (const Handle<Node>& node : std::exchange(_doomed, {})) {
        if (node) node->Destroy();
    }
    std::erase_if(_ticking, [](const Handle<Component>& component) {
        if (!component) return true;
        component->_scheduled = component->_running && component->_ticks != 0;
        return !component->_scheduled;
    });
    std::exchange(_graveyard, {});
}

void Scene::Schedule(Component& component) {
    // The flag prevents a second entry when a component is disabled and enabled again within a
    // frame.
    if (component._ticks != 0 && !std::exchange(component._scheduled, true)) _ticking.emplace_back(&component);
}

void Scene::Tick(Component::Tick tick, void (Component::*hook)()) {
    // By index, because a hook may enable further components.
    for (size_t i = 0; i < _ticking.size(); ++i) {
        Component* component = _ticking[i];
        if (!component || !component->_running) continue;
        if (!std::exchange(component->_started, true)) Guard("a component's Start", [&] { component->Start(); });
        // Checked again because Start may have disabled the component.
        if (component->_running && (component->_ticks & tick))
            Guard("a component's tick", [&] { (component->*hook)(); });
    }
}
