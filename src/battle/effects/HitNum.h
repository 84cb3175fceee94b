#pragma once

#include "data/config/BattleEnums.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Label;

// A floating damage number or dodge marker. It fades, and goes back to its pool by itself.
class HitNum : public Component {
public:
    static void SpawnNum(Vec2 pos, int num, bool isCrit, E_DamageType type);
    static void SpawnDodge(Vec2 pos);

    void ShowNum(Vec2 pos, int num, bool isCrit, E_DamageType type);
    void Play(Vec2 pos);
    void Stop();
    void Describe(Fields& field) override;

    Handle<Label> Text_Num;
    Vec2 Offest{0, 1};
    float TimeLong = 0.45f;
    float FadeStartTime = 0.3f;

private:
    void Update() override;

    Handle<Label> _ad, _ap, _real;
    float _timeCount = 0;
};
