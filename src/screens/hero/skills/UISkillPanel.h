#pragma once

#include <vector>

#include "data/player/SkillServerData.h"
#include "ui/base/UIPopupBase.h"
#include "ui/items/SelectableItem.h"

class Image;
class Label;
class Toggle;
struct SkillCfg;

/// One of the hero's skills, learned or not, with its level and the slot it is in.
class SkillSlotItem : public SelectableItem<SkillSlotItem, SkillDataPtr> {
public:
    void Describe(Fields& field) override;

    const SkillDataPtr& Record() const { return _data; }
    /// Of the skill's level, or of the first for one not learned yet.
    const SkillCfg* Cfg() const { return _cfg; }
    /// The chips in the bag and the skill's experience reach its next level.
    bool IsCanLvUpOrUnlock() const { return _isCanLvUpOrUnlock; }

protected:
    void OnInit(const SkillDataPtr& data) override;

private:
    Handle<Image> _frameImage, _iconImage;
    Handle<Label> _lvText, _slotText;
    Handle<Node> _lvGo, _goSlot, _lockGo;
    SkillDataPtr _data;
    const SkillCfg* _cfg = nullptr;
    bool _isCanLvUpOrUnlock = false;
};

/// Equips and upgrades the hero's skills. Arguments: {the skill in the slot or null, the slot}.
class UISkillPanel : public UIPopupBase {
protected:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    void SelectSlot(int slot);
    void RefreshPlayerSkill();
    void RefreshSkillList();
    void SelectSkillItem(SkillSlotItem& item);
    void RefreshSelectState();
    void ShowCost(const SkillServerData& skill);

    void OnClickEquip();
    void OnClickUnequip();

    std::vector<Handle<Toggle>> _toggleList;
    Rows<SkillSlotItem> _skillItemList;
    Handle<SkillSlotItem> _curItem;
    int _slot = 1;
};
