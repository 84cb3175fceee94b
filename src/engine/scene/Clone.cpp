/*
 * Clones a node with its components and children. The first pass builds the new tree and records
 * which copy belongs to which original; the second copies the component fields with that map at
 * hand. Node::Clone then attaches the finished tree and settles it.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

/// Copies a tree in two passes, since a field may refer to a node that is copied later.
class Cloner {
public:
    std::unique_ptr<Node> Copy(const Node& original) {
        std::unique_ptr<Node> copy = CopyShape(original);
        // Starts only when the whole tree is mapped, so a reference to a later sibling already has
        // its counterpart.
        for (const auto& [from, to] : _components) Fields(*to).CopyFrom(Fields(*from), _copies);
        return copy;
    }

private:
    std::unique_ptr<Node> CopyShape(const Node& original) {
        auto copy = std::make_unique<Node>(original.Name);
        copy->SortOrder = original.SortOrder;
        copy->Scale = original.Scale;
        copy->Rotation = original.Rotation;
        copy->_placement = original._placement;
        copy->_size = original._size;
        copy->_active = original._active;
        // Recorded before the children are visited; components are added to the same map below.
        _copies[&original] = copy.get();

        for (const auto& component : original._components) {
            Component& twin = copy->AddComponent(component->_factory);
            twin._enabled = component->_enabled;
            _copies[component.get()] = &twin;
            _components.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original._children) copy->Adopt(CopyShape(*child));
        return copy;
    }

    CloneMap _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

Handle<Node> Node::Clone(Node* parent) const {
    // Without a parent the copy goes under the scene's root, not beside the original.
    Node& copy = (parent ? *parent : Scene::Root()).Adopt(Cloner().Copy(*this));
    copy.Settle();
    return &copy;
}
