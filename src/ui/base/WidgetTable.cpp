/*
 * Indexes a node tree by name once, at construction; nodes added later are not found.
 */
#include "ui/base/WidgetTable.h"

WidgetTable::WidgetTable(const Node& root) {
    root.Walk(Search::IncludeInactive, [this](Node& node) { _nodes[node.Name].emplace_back(&node); });
}

Handle<Node> WidgetTable::First(std::string_view name) const {
    const auto found = _nodes.find(name);
    // A name enters the map only together with a node, so front() has an element.
    return found == _nodes.end() ? nullptr : found->second.front();
}

std::vector<Handle<Node>> WidgetTable::All(std::string_view name) const {
    const auto found = _nodes.find(name);
    return found == _nodes.end() ? std::vector<Handle<Node>>() : found->second;
}
