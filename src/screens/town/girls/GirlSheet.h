#pragma once

#include "data/items/BagItem.h"
#include "ui/base/UIBase.h"
#include "ui/base/UISimpleItem.h"

class EquipmentItem;
class GirlTalentItem;
class ShowSkillItem;
class SimpleAttrItem;

/// The widgets that describe one girl, which the girl screens have in common. A screen binds a sheet to its own node
/// and shows the sections that its template has.
class GirlSheet : public UIBase {
public:
    /// Her figure, name, level, talents and skills.
    void ShowGirl(const BagItem& girl);
    /// Covers the skills that her level has not opened yet. Call it after ShowGirl.
    void ShowSkillLocks(const BagItem& girl) const;
    void ShowRace(const BagItem& girl) const;
    /// Only equipment that is in the player's bag counts.
    void ShowAttributes(const BagItem& girl);
    /// A null piece gives an empty cell.
    const Rows<EquipmentItem>& ShowEquipment(const BagItemList& pieces);

private:
    void SetOptionalText(std::string_view label, const std::string& textId) const;

    Rows<GirlTalentItem> _girlTalentItemList;
    Rows<ShowSkillItem> _showSkillItemList;
    Rows<EquipmentItem> _girlEquipItemList;
    Rows<SimpleAttrItem> _girlAttrItemList;
};
