#pragma once

#include <memory>

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class GirlExpItem;
class Image;
class SimpleAttrItem;

/// The icon of a skill that the previewed level would open.
class GirlUnlockSkillItem : public UISimpleItem<const SkillCfg*> {
public:
    void Describe(Fields& field) override;

private:
    void OnInit(const Data& skill) override;

    Handle<Image> _iconImage;
};

/// Feeds experience items to a girl, and previews where they would take her. Argument: her BagItem.
class UIGirlUpgradePanel : public UIPopupBase {
public:
    /// Moves the preview, upward by one level at most. At the last level a gain is refused.
    bool AddExp(int exp);

private:
    struct Feeding;

    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    /// Drops the preview and starts again from her stored record.
    void RefreshPanel();
    void RefreshExp() const;
    /// What depends on the previewed level alone.
    void RefreshLevel();
    void RefreshAttrItem(int addLv);
    void RefreshUnlockSkillList();
    void OnClickSelectAll();
    void OnClickUpgrade();
    void OnUpgraded(const Feeding& feeding);

    Rows<SimpleAttrItem> _attrItemList;
    Rows<GirlExpItem> _expItemList;
    Rows<GirlUnlockSkillItem> _unlockItemList;

    BagItemPtr _item;
    GirlItemData _data;
    int _curLv = 0;
    int _curExp = 0;
    /// The reply handler owns it, so it expires when the request ends, in whichever way.
    std::weak_ptr<Feeding> _feedingOnTheWire;
};
