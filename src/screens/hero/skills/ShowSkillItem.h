#pragma once

#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
struct SkillCfg;

/// A skill of a girl or a boss, only to look at. A null row hides the cell.
class ShowSkillItem : public UISimpleItem<const SkillCfg*> {
public:
    void Describe(Fields& field) override;

    void SetLockState(bool isLock, int targetLv);
    /// Lets a tap open the description. Call it after each binding.
    void SetClickEnable();
    void ShowSkillMessage();

protected:
    void OnInit(const SkillCfg* const& cfg) override;

private:
    Handle<Image> _frameImage, _iconImage;
    Handle<Label> _nameText, _lvText, _unlockText, _desText;
    Handle<Node> _lockGo;
    Handle<Button> _click;
    const SkillCfg* _cfg = nullptr;
};
