/*
 * Keeps a tree of rectangles in which size and activity flow down from parent to child, while
 * change notices go one level up. Most setters store a value and call RefreshSize or
 * RefreshActivity, which return early if the outcome is unchanged and otherwise update the subtree
 * and run component hooks. Create and SetParent link a node first and then call Settle. World
 * transforms are not stored but worked out along the parent chain on request. Removed nodes and
 * components pass to the Scene, because their hooks may still be running.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Scene.h"

namespace {

/// Hooks may change the tree that is being walked. Nothing is freed before the frame ends, so plain pointers will do.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    return Map(owned, [](const auto& element) { return element.get(); });
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owned, const T* element) {
    const auto found = std::ranges::find_if(owned, [&](const auto& candidate) { return candidate.get() == element; });
    if (found == owned.end()) return nullptr;
    std::unique_ptr<T> extracted = std::move(*found);
    owned.erase(found);
    return extracted;
}

}  // namespace

Handle<Node> Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : Scene::Root()).Adopt(std::make_unique<Node>(std::move(name)));
    node.Settle();
    return &node;
}

Node::~Node() = default;

void Node::Destroy() {
    // Also ends the recursion when a hook destroys this node, or one below it, a second time.
    if (_dying) return;
    std::vector<Node*> doomed;
    Walk(Search::IncludeInactive, [&](Node& node) {
        node._dying = true;
        doomed.push_back(&node);
    });

    // Every hook runs while the whole subtree can still be used.
    RefreshActivity();
    // RefreshActivity has already disabled what was running; Finish now brings OnDestroy. Handles
    // expire only after this loop, so hooks can still reach the other doomed nodes.
    for (Node* node : doomed) {
        for (Component* component : Snapshot(node->_components)) component->Finish();
    }
    Walk(Search::IncludeInactive, [](Node& node) {
        node.Expire();
        for (const auto& component : node._components) component->Expire();
    });
    if (_parent) Scene::Instance().Bury(Detach());
}

void Node::DestroyAtFrameEnd() { Scene::Instance().Doom(*this); }

void Node::DestroyChildren() {
    for (Node* child : Snapshot(_children) | std::views::reverse) child->Destroy();
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    NotifyParent();
    RefreshActivity();
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = &Scene::Root();
    // The root has no parent to leave, and a node moved below itself would close a loop in the
    // tree.
    if (!_parent || _dying || parent->IsWithin(this)) throw std::logic_error("cannot move " + Path());

    // Taken before the move, while the old parent chain still gives the right world transform. A
    // node at world x 100 gets x 70 under an unrotated, unscaled parent at x 30.
    const Transform inNewParent = parent->WorldTransform().Inverse() * WorldTransform();
    const Vec2 size = _size;
    parent->Adopt(Detach());
    if (keep == Keep::World) {
        // A mirror image is kept as a negative horizontal scale.
        const float mirror = inNewParent.Determinant() < 0 ? -1.0f : 1.0f;
        // An x axis of (-2, 0) with y axis (0, 1) has a negative determinant, so it is turned to
        // (2, 0): scale (-2, 1), rotation 0 rather than 180.
        const Vec2 right = inNewParent.XAxis * mirror;
        Scale = {glm::length(right) * mirror, glm::length(inNewParent.YAxis)};
        Rotation = glm::degrees(std::atan2(right.y, right.x));
        // Size and position are both stored relative to the parent, so they can only be set once
        // the new one is in place.
        SetSize(size);
        SetLocalPosition(inNewParent.Origin);
    }
    // A move between two active parents leaves the activity as it was, so OnDisable and OnEnable
    // do not run.
    Settle();
}

Handle<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Handle<Node>> Node::ChildHandles() const {
    return Map(_children, [](const auto& child) { return Handle(child.get()); });
}

int Node::SiblingIndex() const {
    int index = 0;
    while (_parent && _parent->_children[index].get() != this) ++index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    index = Clamp(index, 0, _parent->ChildCount() - 1);
    if (siblings[index].get() == this) return;
    std::unique_ptr<Node> self = Extract(siblings, this);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    NotifyParent();
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (_parent && _parent->IsWithin(ancestor)); }

Handle<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // When this child has no such descendant, the loop goes on to the next child of the same
        // name.
        if (const auto deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Handle<Node> Node::FindDeep(std::string_view name) const {
    if (Name == name) return const_cast<Node*>(this);
    for (const auto& child : _children) {
        if (const auto found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// The topmost node is left out, so a child of the root is just its own name.
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + Name : Name; }

void Node::SetPlacement(const Placement& placement) {
    const bool pivotMoved = placement.Pivot != _placement.Pivot;
    _placement = placement;
    // A pivot can move without changing the size, so RefreshSize has to be told; a change of
    // Position alone runs no hook.
    RefreshSize(pivotMoved);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    _placement.SizeDelta = sizeDelta;
    RefreshSize();
}

void Node::SetPivot(Vec2 pivot) { RefreshSize(std::exchange(_placement.Pivot, pivot) != pivot); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _placement.AnchorMin = min;
    _placement.AnchorMax = max;
    RefreshSize();
}

// Position and SizeDelta fall back to zero here; only the pivot is kept.
void Node::Stretch() { SetPlacement({.AnchorMin = Vec2(0), .AnchorMax = Vec2(1), .Pivot = _placement.Pivot}); }

void Node::SetSize(Vec2 size) {
    // Reverses the sum in RefreshSize: under a parent 200 wide, with anchors 0 and 0.5, a width of
    // 150 needs a delta of 150 - 100 = 50.
    SetSizeDelta(size - (_parent ? _parent->_size : Vec2{}) * (_placement.AnchorMax - _placement.AnchorMin));
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Inverse() * position : position);
}

Transform Node::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Component& Node::AddComponent(Component::Factory factory) {
    Component& component = *_components.emplace_back(factory());
    component._node = this;
    component._factory = factory;
    // Comes last because Awake may use the node. The constructor runs before _node is set and
    // cannot.
    component.CatchUp();
    return component;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node> self = Extract(_parent->_children, this);
    // The old parent is told after the child has left its list, but before _parent is cleared,
    // since NotifyParent needs it.
    NotifyParent();
    _parent = nullptr;
    return self;
}

void Node::Release(Component& component) { Scene::Instance().Bury(Extract(_components, &component)); }

/// Brings a node that has a new parent up to date.
void Node::Settle() {
    RefreshSize();
    NotifyParent();
    // Activity comes last, so that Awake and OnEnable already see the final size.
    RefreshActivity();
}

void Node::RefreshActivity() {
    const bool active = _active && !_dying && _parent && _parent->_activeInHierarchy;
    if (active == _activeInHierarchy) return;

    // All flags change before the first hook runs, so that a hook finds its relatives in their new state.
    std::vector<Component*> affected;
    // A child that is itself switched off is skipped with its subtree: its flag is false under any
    // parent.
    Walk(Search::ActiveOnly, [&](Node& node) {
        node._activeInHierarchy = active;
        for (const auto& component : node._components) affected.push_back(component.get());
    });
    for (Component* component : affected) component->CatchUp();
}

void Node::RefreshSize(bool pivotMoved) {
    const Vec2 span = (_parent ? _parent->_size : Vec2{}) * (_placement.AnchorMax - _placement.AnchorMin);
    const Vec2 size = span + _placement.SizeDelta;
    if (size == _size && !pivotMoved) return;
    _size = size;
    // Children are resized before this node's own hooks run. Where a child's two anchors coincide
    // its span is zero, so its size stays the same and the cascade ends there.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshSize();
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->OnRectChanged();
    NotifyParent();
}

void Node::NotifyParent() const {
    // _parent is tested on every round because a hook may detach this node.
    for (size_t i = 0; _parent && i < _parent->_components.size(); ++i) _parent->_components[i]->OnChildrenChanged();
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return {};
    // Spelled out by axis: this runs for every visible node in every frame.
    const auto& [min, max, pivot, position, sizeDelta] = _placement;
    const Vec2& parentPivot = _parent->_placement.Pivot;
    // Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, anchors 0 and 1 and a
    // pivot of 0.25 give (0.25 - 0.5) * 200 = -50.
    return {(min.x + (max.x - min.x) * pivot.x - parentPivot.x) * _parent->_size.x,
            (min.y + (max.y - min.y) * pivot.y - parentPivot.y) * _parent->_size.y};
}
