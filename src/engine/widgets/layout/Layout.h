#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

/// A component that sets sizes or places from other sizes. It works again only after one of them has changed.
class LayoutRule : public Component {
public:
    /// For code that has changed one of the rule's fields.
    void Invalidate();

protected:
    virtual void Apply() = 0;

    void OnEnable() override { Invalidate(); }
    void OnRectChanged() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

private:
    friend class Layout;

    bool _queued = false;
};

/// Applies the rules that are out of date. What one changes wakes those that depend on it, until all is at rest.
class Layout : public Singleton<Layout> {
public:
    /// Brings a subtree's sizes and places up to date at once, rather than at the end of the frame.
    static void Rebuild(const Node& root);

    void Flush();

private:
    friend class LayoutRule;

    std::vector<Handle<LayoutRule>> _queue;
};
