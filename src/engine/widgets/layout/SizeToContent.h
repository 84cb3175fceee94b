#pragma once

#include "engine/core/Geometry.h"
#include "engine/widgets/layout/Layout.h"

/// Gives its node the size of the node's layout group, its scroll view's content, its label or its image.
class SizeToContent : public LayoutRule {
public:
    enum class Axes { Width, Height, Both };

    void Describe(Fields& field) override;

    /// 0 is the width and 1 the height.
    bool Fits(int axis) const { return Fit == Axes::Both || static_cast<int>(Fit) == axis; }

    Axes Fit = Axes::Height;
    Vec2 MinSize{};
    /// 0 sets no limit. A label that wraps does so at this width.
    Vec2 MaxSize{};

protected:
    void Apply() override;

private:
    /// Watches the content, since a label does not tell when its text changes.
    void LateUpdate() override;
    Vec2 ContentSize() const;

    Vec2 _fitted{};
};
