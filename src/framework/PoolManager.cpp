/*
 * Recycles scene nodes by name and plain objects by class. DeSpawn parks a node inactive under its
 * pool's holder, and Spawn takes the one parked last, cloning the template only when none is left.
 * The node's name is the only link to its pool, so an instance that is renamed while in use
 * returns to a different one. Plain objects skip templates and holders and are matched by their
 * dynamic class.
 */
#include "framework/PoolManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "framework/AdvDebug.h"

void PoolManager::Push(const Node* asset) {
    if (asset && !HasPool(asset->Name)) Instance()._poolDict[asset->Name].Asset = asset;
}

void PoolManager::Push(const std::vector<const Node*>& assets) {
    for (const Node* asset : assets) Push(asset);
}

bool PoolManager::HasPool(const std::string& assetName) {
    const auto pool = Instance()._poolDict.find(assetName);
    return pool != Instance()._poolDict.end() && pool->second.Asset;
}

PoolManager::NodePool* PoolManager::FindPool(const std::string& assetName) {
    if (!HasPool(assetName)) {
        AdvDebug::Error("No Load PoolDictionary Assets!!! assetName:" + assetName);
        return nullptr;
    }
    NodePool& pool = Instance()._poolDict[assetName];
    // Parked nodes can be destroyed from elsewhere, so dead handles go first; callers can then
    // rely on the size and the last element.
    std::erase_if(pool.Parked, [](const Handle<Node>& instance) { return !instance; });
    return &pool;
}

Handle<Node> PoolManager::Spawn(const std::string& assetName) {
    NodePool* pool = FindPool(assetName);
    if (!pool) return nullptr;
    // A fresh copy passes through the parked list too, so new and reused instances share the steps
    // below.
    if (pool->Parked.empty()) pool->Parked.push_back(pool->Asset->Clone());
    const Handle<Node> instance = pool->Parked.back();
    pool->Parked.pop_back();

    instance->SetParent(nullptr);
    instance->SetActive(true);
    if (IPoolItem* item = instance->FindComponent<IPoolItem>()) item->OnSpawn();
    return instance;
}

Handle<Node> PoolManager::Spawn(const std::string& assetName, Node* parent) {
    // A new copy lies where its template lies within the parent; a parked one stays where it was in the world.
    const NodePool* pool = HasPool(assetName) ? FindPool(assetName) : nullptr;
    // Must be read before Spawn, which takes the parked instance out of the list.
    const bool isParked = pool && !pool->Parked.empty();
    // OnSpawn runs inside this call, before the parent and the scale are set below.
    Handle<Node> instance = Spawn(assetName);
    // An unknown name still yields an empty node here, where the overload without a parent returns
    // null.
    if (!instance) instance = Node::Create(assetName);
    instance->SetParent(parent, isParked ? Keep::World : Keep::Local);
    instance->Scale = Vec2(1);
    return instance;
}

Handle<Node> PoolManager::Spawn(const Node& asset) {
    Push(&asset);
    return Spawn(asset.Name);
}

void PoolManager::DeSpawn(Node* instance) {
    if (!instance) return;
    // An instance whose name has no pool yet founds one, with itself as the template.
    Push(instance);
    Handle<Node>& root = Instance()._poolManager;
    NodePool& pool = Instance()._poolDict[instance->Name];
    if (!root) root = Node::Create("PoolManager");
    if (!pool.Holder) pool.Holder = Node::Create(instance->Name + "_Pool", root);
    // Lying under the holder is the mark of being parked. Without this check a node returned twice
    // would be listed twice and handed to two users.
    if (instance->Parent() == pool.Holder) return AdvDebug::Error("重复回收对象:" + instance->Name);

    instance->SetParent(pool.Holder);
    if (IPoolItem* item = instance->FindComponent<IPoolItem>()) item->OnDeSpawn();
    instance->SetActive(false);
    pool.Parked.emplace_back(instance);
}

void PoolManager::Preload(const std::string& assetName, int count) {
    NodePool* pool = FindPool(assetName);
    if (!pool) return;
    while (std::ssize(pool->Parked) < count) DeSpawn(pool->Asset->Clone());
    // Surplus is destroyed from the back: with five parked and a count of 2, three go. A negative
    // count is treated as 0.
    for (; std::ssize(pool->Parked) > std::max(count, 0); pool->Parked.pop_back()) pool->Parked.back()->Destroy();
}

void PoolManager::ClearPool(const std::string& assetName) {
    if (!HasPool(assetName)) return;
    NodePool& pool = Instance()._poolDict[assetName];
    // The entry itself stays, so its template handle is kept and Dispose can call this while it
    // iterates over the map. The next DeSpawn makes a new holder.
    pool.Parked.clear();
    if (pool.Holder) pool.Holder->Destroy();
}

void PoolManager::Dispose() {
    for (const auto& [name, pool] : Instance()._poolDict) ClearPool(name);
}

std::shared_ptr<IPoolItem> PoolManager::TakeUnheld(std::type_index type) {
    auto& parked = Instance()._poolClassDict[type];
    // A use count of 1 means that only this list refers to the object. The search starts at the
    // back, so the latest return is reused first.
    const auto unheld = std::find_if(parked.rbegin(), parked.rend(), [](const auto& item) { return item.use_count() == 1; });
    if (unheld == parked.rend()) return nullptr;
    std::shared_ptr<IPoolItem> item = std::move(*unheld);
    // The base of a reverse iterator points one element further on, hence the step before
    // converting; this erases the slot just moved from.
    parked.erase(std::next(unheld).base());
    return item;
}

void PoolManager::DeSpawn(const std::shared_ptr<IPoolItem>& item) {
    // The dynamic class is the key, so an object returned through a base pointer still lands where
    // Spawn of its own class looks. The item must not be null.
    const std::type_info& type = typeid(*item);
    if (std::exchange(item->IsInPool, true)) return AdvDebug::Error("重复回收对象:" + TypeName(type));
    item->OnDeSpawn();
    Instance()._poolClassDict[type].push_back(item);
}
