/*
 * Moves a component through its life by comparing flags: SetEnabled and Finish change one and then
 * call CatchUp, which fires the hooks the new state calls for.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void Component::SetActive(bool active) { _node->SetActive(active); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    CatchUp();
}

Handle<RunningRoutine> Component::StartRoutine(Routine routine) {
    _hasRoutines = true;
    return Routines::Instance().Start(this, std::move(routine));
}

void Component::Destroy() {
    if (_finished) return;
    Finish();
    Expire();
    _node->Release(*this);
}

void Component::CatchUp() {
    if (!_awake && !_finished && _node->IsActiveInHierarchy()) {
        _awake = true;
        Guard("a component's Awake", [this] { Awake(); });
    }
    if (_hasRoutines && !_node->IsActiveInHierarchy()) Routines::Instance().StopAll(this);

    const bool shouldRun = _enabled && !_finished && _node->IsActiveInHierarchy();
    if (shouldRun == _running) return;
    // Set before the hook runs, so that SetEnabled(true) inside OnEnable finds nothing left to do.
    _running = shouldRun;
    if (_running) Scene::Instance().Schedule(*this);
    Guard("a component's OnEnable or OnDisable", [this] { _running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    // With _finished set, this can no longer wake or enable the component; one that is running
    // gets its OnDisable here, ahead of OnDestroy.
    CatchUp();
    if (_awake) Guard("a component's OnDestroy", [this] { OnDestroy(); });
}
