#pragma once

#include "ui/base/UISimpleItem.h"

class RewardItem;
class UIBase;
struct ItemCfg;

/// Fills a screen's BoxContents piece with what the item holds, or hides the piece. Tells whether the item is a box.
bool ShowBoxContents(const UIBase& screen, const ItemCfg& item, Rows<RewardItem>& rows);
