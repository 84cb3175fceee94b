/*
 * Shows one buff at a time: Init takes it, Update redraws from it, and Dispose lets it go and
 * hides the slot, which a later Init can fill again.
 */
#include "battle/effects/BattleBuffItem.h"

#include <string>
#include <utility>

#include "battle/buffs/Buff.h"
#include "data/config/SkillTables.h"
#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

void BattleBuffItem::Init(BuffPtr buff) {
    _buff = std::move(buff);
    _icon->Picture = Sprite::Load("Sprites/BuffIcon/" + _buff->Cfg().Icon);
    if (!_icon->Picture) Console::Error("BUffIcon为空,BuffId:{0}", _buff->BuffId());
    SetActive(true);
    // Drawn at once, so that a reused slot does not show the last buff's shade and layers.
    Update();
}

void BattleBuffItem::Dispose() {
    _buff = nullptr;
    SetActive(false);
}

void BattleBuffItem::Update() {
    if (!_buff) return;
    // With 2000 of 5000 ms left, the shade covers 0.6.
    _mask->FillAmount = Fraction(_buff->TotalLifeMs() - _buff->ResidueTime(), _buff->TotalLifeMs());
    _layer->Text = std::to_string(_buff->Layer());
}

void BattleBuffItem::Describe(Fields& field) {
    field("icon", _icon);
    field("mask", _mask);
    field("layer", _layer);
}
