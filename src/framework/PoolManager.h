#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

class Node;

/// A plain object, or a component of a pooled node, that is told when it leaves and enters its pool.
class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    virtual void OnSpawn() {}
    virtual void OnDeSpawn() {}

    bool IsInPool = false;
};

/// Keeps discarded things for reuse: copies of templates by their name, and plain objects by their class.
class PoolManager : public Singleton<PoolManager> {
public:
    /// Registers a template under its name; the first of a name stays.
    static void Push(const Node* asset);
    static void Push(const std::vector<const Node*>& assets);
    static bool HasPool(const std::string& assetName);

    /// An active instance at the scene's root, with the place and scale it had. An unknown name is logged.
    static Handle<Node> Spawn(const std::string& assetName);
    static Handle<Node> Spawn(const std::string& assetName, Node* parent);
    static Handle<Node> Spawn(const Node& asset);
    static void DeSpawn(Node* instance);
    /// Makes the pool hold exactly so many instances.
    static void Preload(const std::string& assetName, int count);
    static void ClearPool(const std::string& assetName);
    static void Dispose();

    /// An object that someone still holds is never handed out again, so a stale reference cannot reach its next life.
    template <std::derived_from<IPoolItem> T>
    static std::shared_ptr<T> Spawn() {
        auto item = std::static_pointer_cast<T>(TakeUnheld(typeid(T)));
        if (!item) item = std::make_shared<T>();
        item->IsInPool = false;
        item->OnSpawn();
        return item;
    }
    static void DeSpawn(const std::shared_ptr<IPoolItem>& item);

private:
    struct NodePool {
        Handle<const Node> Asset;
        Handle<Node> Holder;
        std::vector<Handle<Node>> Parked;
    };

    static NodePool* FindPool(const std::string& assetName);
    static std::shared_ptr<IPoolItem> TakeUnheld(std::type_index type);

    Handle<Node> _poolManager;
    std::map<std::string, NodePool> _poolDict;
    std::map<std::type_index, std::vector<std::shared_ptr<IPoolItem>>> _poolClassDict;
};
