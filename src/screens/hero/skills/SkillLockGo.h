#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;
class Toggle;

/// Locks a skill slot's button or toggle below the player level that opens it. It looks only when it is enabled.
class SkillLockGo : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnEnable() override;

    int _slot = 0;  // from 0
    Handle<Node> _root;
    Handle<Label> _unlockLvText;
    Handle<Button> _btn;
    Handle<Toggle> _toggle;
};
