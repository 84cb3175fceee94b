#pragma once

#include <limits>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// A component that is drawn, or that presses can hit, or both.
class Visual : public Component {
public:
    /// The size that the content asks of a layout when it is given that width.
    virtual Vec2 PreferredSize(float /*width*/) const { return {}; }

    bool RaycastTarget = false;
};

/// One alpha for a whole subtree, and a switch that lets presses pass through it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& field) override;

    float Alpha = 1;
    bool BlocksRaycasts = true;
};

/// Cuts drawing and presses of a subtree off at the node's rectangle.
class Clip : public Component {};

/// Hides what is drawn beneath the node's rectangle, whose corners it rounds by `Radius`, at sort orders below the
/// node's own and above `Floor`, as an opaque box of that shape would: turned with the node, cut by its clip, and
/// letting through as much as its alpha is short of full. What is drawn at `Floor` or lower still shows through. So a
/// translucent box over the world can let its scenery show and hide all that moves in front of that. It draws nothing
/// itself, takes no presses, and is never a node's graphic (`FirstVisual`).
class Cover : public Visual {
public:
    void Describe(Fields& field) override;

    int Floor = std::numeric_limits<int>::min();
    float Radius = 0;
};

/// The node's first visual that draws or takes presses: what sizes the node to its content, or takes its presses.
Visual* FirstVisual(const Node& node);

/// A visual as the scene shows it at this moment.
struct PlacedVisual {
    Visual* Content = nullptr;
    Transform ToWorld;
    Rect ClipRect = Rect::Everywhere();  ///< In world space.
    float Alpha = 1;
    int SortOrder = 0;
    bool BlocksRaycasts = true;
};

/// Replaces the list's content by the running visuals, back to front. The pointers are good for this frame.
/// A node that lies far outside its clip is passed over with all its children, which keeps long lists cheap.
void CollectVisuals(std::vector<PlacedVisual>& visuals);
