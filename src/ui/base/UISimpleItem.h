#pragma once

#include "engine/scene/Node.h"

/// A list row that is cloned from a template row inside a screen. UIHandle binds lists of them.
template <class TData>
class UISimpleItem : public Component {
public:
    using Data = TData;

    void Init(const TData& data) { OnInit(data); }

protected:
    /// Runs at every binding, so listeners are better added once, in Awake.
    virtual void OnInit(const TData& data) = 0;
};

/// The rows of one list, in the order of their data; spare ones at the end are hidden.
template <class TItem>
using Rows = std::vector<Handle<TItem>>;
