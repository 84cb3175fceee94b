/*
 * Maps class names to factories, so that a component can be made from a name in text; Add fills
 * the one shared map and Find reads it.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

/// The component classes that templates may name.
class ComponentRegistry : public Singleton<ComponentRegistry> {
public:
    using Factories = std::map<std::string, Component::Factory, std::less<>>;

    template <class... Classes>
    static void Add() {
        ((Instance()._factories[TypeName<Classes>()] = Component::FactoryOf<Classes>), ...);
    }

    /// Null for an unknown name.
    static Component::Factory Find(std::string_view className) {
        // The map's std::less<> compares a string_view with the keys directly, so no temporary
        // string is built.
        const auto found = Instance()._factories.find(className);
        return found == Instance()._factories.end() ? nullptr : found->second;
    }

    static const Factories& All() { return Instance()._factories; }

private:
    Factories _factories;
};
