#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// How a node's rectangle hangs in its parent's. The anchors are shares of the parent's rectangle, with y up.
/// The size is the anchors' span plus SizeDelta, and Position leads from the anchors to the node's pivot.
struct Placement {
    Vec2 AnchorMin{0.5f}, AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 Position{};
    Vec2 SizeDelta{};

    bool operator==(const Placement&) const = default;
};

enum class Keep { Local, World };
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene with a rectangle. It owns its children and its components.
class Node final : public Object {
public:
    /// A new empty node, under the scene's root unless a parent is given.
    static Handle<Node> Create(std::string name, Node* parent = nullptr);

    /// Only the scene and the template store make nodes without a parent.
    explicit Node(std::string name) : Name(std::move(name)) {}
    Node(const Node&) = delete;
    ~Node() override;

    /// A deep copy, with references into the original pointing into the copy and without run-time listeners.
    /// It goes under the parent (by default the scene's root), keeping its local placement and its name.
    Handle<Node> Clone(Node* parent = nullptr) const;

    /// Takes the node out of the scene now: its handles test false, and its memory is freed at the end of the frame.
    void Destroy();
    void DestroyAtFrameEnd();
    void DestroyChildren();

    std::string Name;
    /// Higher orders are drawn later; a node without one takes its parent's. Within an order, the tree decides.
    std::optional<int> SortOrder;

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Family

    Handle<Node> Parent() const { return _parent; }
    /// Becomes the last child of the parent; null stands for the scene's root.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Handle<Node> Child(int index) const;
    /// The live list, for reading. Loop over ChildHandles() when the loop may change the family.
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    std::vector<Handle<Node>> ChildHandles() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsWithin(const Node* ancestor) const;

    /// A direct child by name, or a deeper one by "a/b".
    Handle<Node> Find(std::string_view path) const;
    /// The first node of that name in the subtree, this node and inactive ones included.
    Handle<Node> FindDeep(std::string_view name) const;
    /// "a/b/c" from the top of the tree, for messages.
    std::string Path() const;

    /// Calls visit(Node&) for this node and then for its descendants, depth first. It must not change the family.
    template <class Visit>
    void Walk(Search search, Visit&& visit) const {
        visit(const_cast<Node&>(*this));
        for (const auto& child : _children) {
            if (child->_active || search == Search::IncludeInactive) child->Walk(search, visit);
        }
    }

    // Place and size

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);
    Vec2 AnchoredPosition() const { return _placement.Position; }
    void SetAnchoredPosition(Vec2 position) { _placement.Position = position; }
    Vec2 SizeDelta() const { return _placement.SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const { return _placement.Pivot; }
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Covers the parent's rectangle.
    void Stretch();

    Vec2 Size() const { return _size; }
    /// Gives the rectangle that size, whatever its anchors.
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_placement.Pivot * _size, (1.0f - _placement.Pivot) * _size}; }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    /// The pivot's place in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + _placement.Position; }
    void SetLocalPosition(Vec2 position) { _placement.Position = position - AnchorPoint(); }
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);

    /// A negative factor mirrors.
    Vec2 Scale{1};
    /// Degrees, counter-clockwise.
    float Rotation = 0;

    Transform LocalTransform() const { return Transform::From(LocalPosition(), Scale, Rotation); }
    Transform WorldTransform() const;

    // Components

    /// On an active node, the component wakes before this returns.
    Component& AddComponent(Component::Factory factory);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Handle<T> AddComponent() {
        return static_cast<T*>(&AddComponent(Component::FactoryOf<T>));
    }

    /// Like GetComponent, but T may be any interface. The pointer is good for this frame.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        if (T* found = FindComponent<T>()) return found;
        return AddComponent<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> all;
        CollectComponents(all);
        return all;
    }

    /// The searches below start with the node itself.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> all;
        Walk(search, [&](const Node& node) { node.CollectComponents(all); });
        return all;
    }

    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        Walk(search, [&](const Node& node) { found = found ? found : node.FindComponent<T>(); });
        return found;
    }

    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (T* found = node->FindComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class Scene;
    friend class Cloner;

    template <class T>
    void CollectComponents(std::vector<Handle<T>>& all) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
    }

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Release(Component& component);
    void Settle();
    void RefreshActivity();
    void RefreshSize(bool pivotMoved = false);
    void NotifyParent() const;
    Vec2 AnchorPoint() const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Placement _placement;
    Vec2 _size{};
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

template <class T>
Handle<T> Component::GetComponent() const {
    return _node->GetComponent<T>();
}
