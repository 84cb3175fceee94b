#pragma once

#include "ui/base/UIPopupBase.h"
#include "ui/items/SelectableItem.h"

class Image;
class Label;
class SimpleAttrItem;
struct PlayerSkinCfg;

/// One look of the hero: its bonuses, or while it is locked how to earn it.
class AvatarItem : public SelectableItem<AvatarItem, const PlayerSkinCfg*> {
public:
    static bool IsUnlocked(const PlayerSkinCfg& skin);

    void Describe(Fields& field) override;

    const PlayerSkinCfg* Cfg() const { return _cfg; }

protected:
    void OnInit(const PlayerSkinCfg* const& cfg) override;

private:
    Handle<Image> _avatarImage, _frameImage;
    Handle<Node> _lockGo, _attrRoot, _nullAttr;
    Handle<Label> _lockText;
    Handle<SimpleAttrItem> _attrItem;
    Rows<SimpleAttrItem> _attrItemList;
    const PlayerSkinCfg* _cfg = nullptr;
};

/// Chooses the hero's look.
class UISkinPanel : public UIPopupBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    void SelectItem(AvatarItem& item);
    void OnClickEnter();

    Rows<AvatarItem> _skinItemList;
    Handle<AvatarItem> _curItem;
};
