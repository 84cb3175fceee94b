/*
 * Builds a name table of its node tree on first lookup and serves later lookups from that cache,
 * and holds the one callback that OnClose runs.
 */
#pragma once

#include <optional>

#include "engine/core/Action.h"
#include "ui/base/WidgetTable.h"

/// Sits on a template's root. It keeps the tree's widget table, and passes the end of a closing clip on.
class UIElemCollector : public Component {
public:
    const WidgetTable& AllElements();
    // Does nothing while a table exists; after changing the tree, call ForceRebuild, which also
    // invalidates references from AllElements.
    void RebuildData();
    void ForceRebuild() { _allElements.reset(); }

    Handle<Node> FindObject(std::string_view name) { return AllElements().First(name); }
    std::vector<Handle<Node>> FindObjects(std::string_view name) { return AllElements().All(name); }

    template <class T>
    Handle<T> FindComponent(std::string_view name) {
        const Handle<Node> node = FindObject(name);
        return node ? node->GetComponent<T>() : nullptr;
    }

    // Flattens all matches into one list, so positions do not correspond to nodes as they do in
    // UIBase::GetUIList.
    template <class T>
    std::vector<Handle<T>> FindComponents(std::string_view name) {
        std::vector<Handle<T>> all;
        for (const Handle<Node>& node : FindObjects(name)) std::ranges::copy(node->GetComponents<T>(), std::back_inserter(all));
        return all;
    }

    // Replaces the previous callback.
    void SetCloseCallback(Action callback) { _closeCallback = std::move(callback); }
    void OnClose() const;

private:
    void Awake() override;

    std::optional<WidgetTable> _allElements;
    Action _closeCallback;
};
