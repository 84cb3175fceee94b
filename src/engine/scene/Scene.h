/*
 * Keeps the root node by value and reaches it through the singleton, so the static lookups search
 * downward from that one node. The three update calls share a single routine and differ only in
 * the tick kind and the hook they hand it. Components and nodes use the private lists as friends.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"

/// The tree of live nodes. It ticks their components and frees what was destroyed.
class Scene : public Singleton<Scene> {
public:
    Scene();

    static Node& Root() { return Instance()._root; }
    static Handle<Node> Find(std::string_view name) { return Root().FindDeep(name); }
    template <class T>
    static Handle<T> FindComponent() {
        return Root().GetComponentInChildren<T>();
    }

    void FixedUpdate() { Tick(Component::FixedTick, &Component::FixedUpdate); }
    void Update() { Tick(Component::FrameTick, &Component::Update); }
    void LateUpdate() { Tick(Component::LateTick, &Component::LateUpdate); }
    void EndFrame();

private:
    friend class Component;
    friend class Node;

    void Schedule(Component& component);
    void Doom(Node& node) { _doomed.emplace_back(&node); }
    // Takes ownership, so the object stays allocated while it is in this list; Doom only notes a
    // handle.
    void Bury(std::unique_ptr<Object> destroyed) { _graveyard.push_back(std::move(destroyed)); }
    void Tick(Component::Tick tick, void (Component::*hook)());

    Node _root{"Scene"};
    std::vector<Handle<Component>> _ticking;
    std::vector<Handle<Node>> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
};
