#pragma once

class Image;
struct ItemCfg;

/// Gives an item's icon and grade frame to two images. Either image may be missing; without an item both go blank.
void ShowItemPicture(const ItemCfg* item, Image* icon, Image* frame = nullptr);
