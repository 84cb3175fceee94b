#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// The shown node that a script's path means, if any. Each step of "Screen/Name/Name" searches the whole subtree of
/// the one before. "Row*" matches names that begin so; "Name[2]" picks by position from 0, "Name[text]" by text.
Handle<Node> FindWidget(std::string_view path);

/// The texts that a node and its shown descendants display, each on a line.
std::string TextOf(const Node& node);

Rect ScreenRectOf(const Node& node);

/// Why a press at the node's centre would not work now; nothing if it would.
std::optional<std::string> PressObstacle(const Node& node);

/// The shown widgets with their texts and rectangles.
std::string DescribeTree();
std::string DescribeOpenScreens();
