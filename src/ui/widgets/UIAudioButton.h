#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Toggle;

/// The click sound of a button (by default its own node's) or of a toggle. In a group only the chosen toggle sounds.
class UIAudioButton : public Component {
public:
    void Describe(Fields& field) override;

    std::string AudioName = "sound_UI_button";
    Handle<Button> ClickButton;
    Handle<Toggle> ClickToggle;

private:
    void Start() override;
    void Play() const;
};
