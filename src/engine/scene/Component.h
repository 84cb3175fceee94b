#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"

class Fields;
class Node;
class Routine;
class RunningRoutine;

/// A piece of behaviour or appearance on a node. Subclasses need a default constructor, and replace the hooks
/// they care about:
///
///     Awake -> OnEnable -> Start -> FixedUpdate, Update, LateUpdate ... -> OnDisable -> OnDestroy
///
/// Awake runs once, when the node first becomes active; Start runs before the component's first tick.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static constexpr Factory FactoryOf = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *_node; }
    /// Another component of the same node.
    template <class T>
    Handle<T> GetComponent() const;
    /// Shows or hides the whole node.
    void SetActive(bool active);

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    /// Runs the routine's first step at once. It stops when the node is deactivated.
    Handle<RunningRoutine> StartRoutine(Routine routine);

    /// Ends the component now; its memory is freed at the end of the frame.
    void Destroy();

    /// Names the fields that templates set and clones copy. An override calls its base class's first.
    virtual void Describe(Fields&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Runs only for a component that has been awake.
    virtual void OnDestroy() {}

    /// The node's rectangle has a new size or pivot. Like the next hook, it also runs before Awake.
    virtual void OnRectChanged() {}
    /// A child was added, removed, reordered, shown, hidden or resized.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;
    friend class Cloner;

    enum Tick : uint8_t { FixedTick = 1, FrameTick = 2, LateTick = 4 };

    // A tick that is not replaced switches itself off, so the scene only visits components with work to do.
    virtual void FixedUpdate() { _ticks &= ~FixedTick; }
    virtual void Update() { _ticks &= ~FrameTick; }
    virtual void LateUpdate() { _ticks &= ~LateTick; }

    /// Runs whichever of Awake, OnEnable and OnDisable the node's and the component's flags now call for.
    void CatchUp();
    void Finish();

    Node* _node = nullptr;
    Factory _factory = nullptr;
    uint8_t _ticks = FixedTick | FrameTick | LateTick;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false;
    bool _scheduled = false;
    bool _hasRoutines = false;
    bool _finished = false;
};
