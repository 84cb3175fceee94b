#pragma once

#include "engine/scene/Component.h"

class Label;
struct SkillCfg;

/// Sits on a skill's description, and shows a tip box over the underlined keyword that the pointer is on.
class UISkillTipsExtend : public Component {
public:
    void Describe(Fields& field) override;

    /// Null clears the text.
    void SetText(const SkillCfg* cfg);

    /// Its parent is the tip box.
    Handle<Label> Tips;

private:
    void Awake() override;
    void Update() override;

    const SkillCfg* _cfg = nullptr;
};
