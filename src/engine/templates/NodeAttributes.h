#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/Markup.h"

/// Takes the attributes that belong to the node itself (its place, size and flags) out of the element and applies
/// them. Throws on a bad value.
void TakeNodeAttributes(Markup& element, Node& node);
