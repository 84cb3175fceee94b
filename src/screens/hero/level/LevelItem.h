#pragma once

#include "engine/core/Color.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Label;
struct GameLevelCfg;

/// One level in the level screen's overlay. It hides itself until the level has been reached.
class LevelItem : public UISimpleItem<const GameLevelCfg*> {
public:
    void Describe(Fields& field) override;

    int Level() const { return _level; }
    void SetSelected(bool selected);

private:
    void Awake() override;
    void OnInit(const Data& cfg) override;

    Handle<Button> _btn;
    Handle<Node> _selectGo;
    Handle<Label> _text;
    Color _selectTextColor, _normalTextColor;
    int _level = 0;
};
