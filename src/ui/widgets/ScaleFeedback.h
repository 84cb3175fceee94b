#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

class Fields;
class Node;
class Tween;

/// Grows a control under the pointer and shrinks it while it is pressed.
class ScaleFeedback {
public:
    bool IsPointerInside() const { return _pointerInside; }

    bool usePointerAnim = false;
    bool useClickAnim = true;
    float lessenMultiple = 0.9f;
    float magnifyMultiple = 1.1f;
    float pointerTransitionTime = 0.1f;
    float clickTransitionTime = 0.1f;

protected:
    void DescribeScaling(Fields& field);
    /// The node's present scale becomes the one to return to.
    void RecordScale(Node& node);
    void ShowHover(bool inside, bool pressed);
    void ShowPress();
    void ShowRelease(bool mayStayLarge);
    /// Back to the recorded scale, at once.
    void ResetScale();

private:
    void ScaleTo(float multiple, float seconds);

    Handle<Node> _scaled;
    Handle<Tween> _tweener;
    Vec2 _scale{1};
    bool _pointerInside = false;
};
