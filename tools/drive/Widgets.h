#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/base/UIPanelBase.h"

/// The shown node that a script's path means, if any. Each step of "Screen/Name/Name" searches the whole subtree of
/// the one before. "Row*" matches names that begin so; "Name[2]" picks by position from 0, "Name[text]" by text.
Handle<Node> FindWidget(std::string_view path);

/// The texts that a node and its shown descendants display, each on a line.
std::string TextOf(const Node& node);

Rect ScreenRectOf(const Node& node);

/// Why a press at the node's centre, moved by that many screen units, would not work now; nothing if it would.
std::optional<std::string> PressObstacle(const Node& node, Vec2 offset = {});

/// The open screens with controls on them, from the foremost down to where those take presses all over the window
/// (a popup over its shade, a page between the bars of the main screen), or to a tip. Overlays without controls, such
/// as toasts, are left out.
std::vector<Handle<UIPanelBase>> ScreensInReach();

/// The shown, interactable controls of a screen that do not lie wholly in the window or that a press at their centre
/// would miss, each with the reason. Those scrolled out of their list's view, shades that fill the window and what
/// lies behind a shade are left out.
std::vector<std::string> UnreachableControls(const Node& screen);

/// The shown widgets with their texts and rectangles.
std::string DescribeTree();
std::string DescribeOpenScreens();
