#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/Node.h"

/// Widgets find their pieces by conventional names: a reference that the template left empty is pointed at the
/// owner's descendant of that name, if there is one.
template <class T>
const Handle<T>& OrNamedChild(Handle<T>& reference, const Component& owner, std::string_view name) {
    if (reference) return reference;
    for (const auto& child : owner.GetNode().Children()) {
        Node* found = child->FindDeep(name);
        if (!found) continue;
        if constexpr (std::same_as<T, Node>) {
            return reference = found;
        } else {
            return reference = found->GetComponent<T>();
        }
    }
    return reference;
}
