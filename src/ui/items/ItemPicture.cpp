/*
 * Puts an item's icon and grade frame on two images.
 */
#include "ui/items/ItemPicture.h"

#include "data/config/ItemTables.h"
#include "engine/widgets/Image.h"
#include "ui/UIHandle.h"

void ShowItemPicture(const ItemCfg* item, Image* icon, Image* frame) {
    if (icon) {
        icon->Picture = item ? Sprite::Load(item->Icon) : nullptr;
        // An icon without a sprite is switched off rather than drawn empty.
        icon->SetEnabled(icon->Picture != nullptr);
    }
    if (frame) UIHandle::LoadSprite(frame, UIHandle::GetItemGradePath(item ? item->Grade : 0));
}
