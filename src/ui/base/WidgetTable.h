#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// The nodes of a tree by name, inactive ones included. Nodes of one name keep the tree's order.
class WidgetTable {
public:
    WidgetTable() = default;
    explicit WidgetTable(const Node& root);

    Handle<Node> First(std::string_view name) const;
    std::vector<Handle<Node>> All(std::string_view name) const;

private:
    std::map<std::string, std::vector<Handle<Node>>, std::less<>> _nodes;
};
