#pragma once

#include <memory>

#include "ui/base/UISimpleItem.h"

class Image;
class Label;
class Skill;
class UIAction;

struct SpellSlot {
    std::shared_ptr<::Skill> Skill;  // null for an empty slot
    bool IsUnlock = false;
};

/// One slot of the battle's skill bar, with its cooldown. A tap on an empty one leads to where skills are equipped.
class SpellSkillItem : public UISimpleItem<SpellSlot> {
public:
    using SkillSlotData = SpellSlot;

    void Describe(Fields& field) override;

protected:
    void OnInit(const SkillSlotData& data) override;

private:
    void Start() override;
    void Update() override;
    void OnClick();
    void ShowCooldown(float progress);

    Handle<Image> _iconImage, _progressImage, _frameImage;
    Handle<Label> _cdText;
    Handle<Node> _lockGo;
    Handle<UIAction> _clickAction;
    std::shared_ptr<Skill> _skill;
};
