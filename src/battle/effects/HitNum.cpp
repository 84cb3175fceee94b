/*
 * Takes a node from a pool, sets it up and lets Update fade it until Stop hands it back. Since
 * nodes are reused, Play resets the time and the opacity on each showing. Dodge markers go
 * straight to Play and use the label set in their template.
 */
#include "battle/effects/HitNum.h"

#include <fmt/core.h>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "framework/PoolManager.h"

void HitNum::SpawnNum(Vec2 pos, int num, bool isCrit, E_DamageType type) {
    if (const Handle<Node> node = PoolManager::Spawn("HitNum")) node->GetComponent<HitNum>()->ShowNum(pos, num, isCrit, type);
}

void HitNum::SpawnDodge(Vec2 pos) {
    if (const Handle<Node> node = PoolManager::Spawn("SoldierDodge")) node->GetComponent<HitNum>()->Play(pos);
}

void HitNum::ShowNum(Vec2 pos, int num, bool isCrit, E_DamageType type) {
    // Any type other than Ad and Ap uses the third label.
    Text_Num = type == E_DamageType::Ad ? _ad : type == E_DamageType::Ap ? _ap : _real;
    for (const Handle<Label>& label : {_ad, _ap, _real}) label->SetActive(label == Text_Num);
    Text_Num->Text = fmt::format("{}{}", isCrit ? "暴击 " : "", num);
    Play(pos);
    GetComponent<Animator>()->Play("Normal");
}

void HitNum::Play(Vec2 pos) {
    _timeCount = 0;
    Text_Num->Tint.A = 1;
    GetNode().SetLocalPosition(pos + Offest);
}

void HitNum::Stop() {
    // The test keeps a node that is already inactive from being handed back again.
    if (GetNode().IsActive()) PoolManager::DeSpawn(&GetNode());
}

void HitNum::Update() {
    _timeCount += Clock::DeltaTime();
    // With the default times, 0.375 s is halfway from 0.3 to 0.45, so the opacity is 0.5.
    Text_Num->Tint.A = 1 - Fraction(_timeCount - FadeStartTime, TimeLong - FadeStartTime);
    if (_timeCount >= TimeLong) Stop();
}

void HitNum::Describe(Fields& field) {
    field("label", Text_Num);
    field("ad", _ad);
    field("ap", _ap);
    field("real", _real);
    field("offset", Offest);
    field("timeLong", TimeLong);
    field("fadeStartTime", FadeStartTime);
}
