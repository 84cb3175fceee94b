/*
 * Works out a node's placement and flags from its element's attributes. Each attribute is removed
 * as it is read, so the element keeps only what is meant for others. The order of reading counts:
 * the dock is the default for anchor and pivot, and stretch comes last because its arithmetic uses
 * the pivot, position and size read before it.
 */
#include "engine/templates/NodeAttributes.h"

#include "engine/scene/Fields.h"

namespace {

template <class T>
void Take(Markup& element, const std::string& attribute, T& value, const Node& node) {
    // An absent or empty attribute leaves the value as it was, so the caller's default survives.
    if (const std::string text = element.Take(attribute); !text.empty()) value = FieldType<T>::Parse(text, node);
}

/// "top-left", "right", "center" and so on, or two shares.
Vec2 ParsePoint(const std::string& text, const Node& node) {
    if (text.find(' ') != std::string::npos) return FieldType<Vec2>::Parse(text, node);
    // An axis that no side names stays at the middle: "top" gives (0.5, 1), and "top-left" gives
    // (0, 1).
    Vec2 point(0.5f);
    for (const std::string& side : Split(text, '-')) {
        if (side == "left" || side == "right") {
            point.x = side == "right" ? 1 : 0;
        } else if (side == "bottom" || side == "top") {
            point.y = side == "top" ? 1 : 0;
        } else if (side != "center") {
            RejectField(text, "a side or a corner");
        }
    }
    return point;
}

/// Pins one axis by the margins at its low and its high end, of which "*" is left free.
void Pin(Placement& placement, int axis, const std::string& lowText, const std::string& highText, const Node& node) {
    const bool pinLow = lowText != "*";
    const bool pinHigh = highText != "*";
    // An axis with both ends free keeps the anchor, size and position it already has.
    if (!pinLow && !pinHigh) return;
    const float low = pinLow ? FieldType<float>::Parse(lowText, node) : 0;
    const float high = pinHigh ? FieldType<float>::Parse(highText, node) : 0;

    // One pinned end puts both anchors on that end; two put them at 0 and 1.
    placement.AnchorMin[axis] = pinLow ? 0 : 1;
    placement.AnchorMax[axis] = pinHigh ? 1 : 0;
    const float pivot = placement.Pivot[axis];
    float& size = placement.SizeDelta[axis];
    if (pinLow && pinHigh) size = -(low + high);
    // Added to the position, so "at" still shifts the result. With pivot 0.5, margins 10 and 30
    // give size -40 and offset -10. A low margin of 10 alone, with size 100, gives 60, and a high
    // one alone gives -60.
    placement.Position[axis] += pinLow && pinHigh ? low * (1 - pivot) - high * pivot
                                : pinLow          ? low + size * pivot
                                                  : -high - size * (1 - pivot);
}

void Stretch(Placement& placement, const std::string& text, const Node& node) {
    const std::vector<std::string> margins = Words(text);
    const size_t count = margins.size();
    if (count != 1 && count != 2 && count != 4) RejectField(text, "one, two or four margins");
    // Four margins read left, top, right, bottom. Two read horizontal, then vertical, since the
    // remainders wrap: 2 % 2 is 0 and 3 % 2 is 1. One serves all four ends.
    Pin(placement, 0, margins[0], margins[2 % count], node);
    Pin(placement, 1, margins[3 % count], margins[1 % count], node);
}

Placement TakePlacement(Markup& element, const Node& node) {
    Placement placement;
    const std::string dock = element.Take("dock", "center");
    placement.AnchorMin = placement.AnchorMax = ParsePoint(element.Take("anchor", dock), node);
    placement.Pivot = ParsePoint(element.Take("pivot", dock), node);
    Take(element, "at", placement.Position, node);
    Take(element, "size", placement.SizeDelta, node);
    // Read after the size, so a width or height overrides that one axis.
    Take(element, "width", placement.SizeDelta.x, node);
    Take(element, "height", placement.SizeDelta.y, node);
    if (const std::string margins = element.Take("stretch"); !margins.empty()) Stretch(placement, margins, node);
    return placement;
}

}  // namespace

void TakeNodeAttributes(Markup& element, Node& node) {
    node.SetPlacement(TakePlacement(element, node));
    Take(element, "scale", node.Scale, node);
    Take(element, "rotation", node.Rotation, node);
    Take(element, "order", node.SortOrder, node);
    node.SetActive(FieldType<bool>::Parse(element.Take("active", "true"), node));
}
