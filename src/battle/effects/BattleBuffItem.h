#pragma once

#include "battle/BattleTypes.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Image;
class Label;

// A slot above a fighter for a buff's icon, with its layers and a shade over the part of its life that is gone.
class BattleBuffItem : public Component {
public:
    const BuffPtr& ShownBuff() const { return _buff; }
    void Init(BuffPtr buff);
    void Dispose();
    void Describe(Fields& field) override;

private:
    void Update() override;

    Handle<Image> _icon, _mask;
    Handle<Label> _layer;
    BuffPtr _buff;
};
