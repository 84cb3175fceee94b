/*
 * Maps the type name of a registered panel class to a function that makes one, for
 * UIManager::CreatePanel to call; a class must be added before its first opening, because a failed
 * creation is not tried again.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Singleton.h"
#include "engine/core/TypeName.h"
#include "ui/base/UIPanelBase.h"

/// The screen classes, so that they can be made by name.
class PanelRegistry : public Singleton<PanelRegistry> {
public:
    using Factory = std::unique_ptr<UIPanelBase> (*)();

    // The fold runs once per type, and adding a type again just overwrites its entry.
    template <class... Panels>
    static void Add() {
        ((Instance().Factories[TypeName<Panels>()] = &Make<Panels>), ...);
    }

    OrderedMap<std::string, Factory> Factories;

private:
    template <class Panel>
    static std::unique_ptr<UIPanelBase> Make() {
        return std::make_unique<Panel>();
    }
};
