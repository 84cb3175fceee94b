#pragma once

#include "engine/core/Args.h"
#include "ui/base/UIBase.h"

/// A list item that is made in code, from the template named after its class. UIManager binds lists of them.
template <class TData>
class UIItemBase : public UIBase {
public:
    using Data = TData;

    /// An override calls this one first.
    virtual void SetData(const TData& /*data*/, int index) { Index = index; }
    virtual void RefreshLanguageText(const Args&) {}

    int Index = 0;
};
