/*
 * Runs one fighter's life in battle: it takes a model, counts time, loses or regains Hp and leaves
 * the fight. Update first counts seconds, then lets the AI act, then advances the buffs; the
 * second count can itself kill the fighter, so the death flag is read again before the AI. Hp is
 * kept as an attribute, which damage and healing change through ChangeHp and SetHp before the bar
 * is refreshed. The model handle becomes empty on Dispose, so code that uses it tests it first.
 */
#include "battle/fighters/Character.h"

#include <utility>

#include "battle/buffs/Buff.h"
#include "battle/fighters/BattleHandle.h"
#include "battle/fighters/CharacterManager.h"
#include "battle/fighters/FighterModel.h"
#include "battle/skills/Skill.h"
#include "data/config/GlobalConstData.h"
#include "data/quests/QuestManager.h"

using enum E_AttributeType;

Character::Character(std::int64_t uid, Vec2 pos, E_CharacterType characterType, const std::string& iconPath)
    : UniqueId(uid), CharacterType(characterType), _model(FighterModel::Spawn()) {
    SetPosition(pos);
    SetModelSize(1);
    RefreshIcon(iconPath);
}

FighterModel* Character::Model() const { return _model.Get(); }

void Character::SetPosition(Vec2 position) {
    _position = position;
    if (_model) _model->Place(position);
}

void Character::SetModelSize(float ratio) {
    if (_model) _model->SetSize(ratio, CharacterType);
}

void Character::RefreshIcon(const std::string& iconPath) {
    if (_model) _model->SetIcon(iconPath);
}

void Character::PlayAnim(const std::string& state) {
    if (_model) _model->PlayAction(state);
}

void Character::StartBattle() {
    _isDeath = false;
    _isBattle = true;
    _timeCount = 0;
    _count = 0;
    PlayAnim("Idle");
    _target = CharacterManager::Instance().GetNearTarget(*this);
    TryTriggerPassivityEffect(E_TriggerType::Passivity);
    _curSkill = FindSpellSkill();
    // The opening skill starts at once: a normal attack chosen here skips the interval that
    // StartNextSkill makes it wait.
    if (_curSkill) _curSkill->Use();
    if (!_model) return;
    // EndBattle clears the icons but leaves buffs mounted, so the icons are put back from the
    // list.
    for (const BuffPtr& buff : _buffList) _model->AddBuff(buff);
}

void Character::Update(int deltaMs) {
    if (_isDeath || !_isBattle) return;
    CountSeconds(deltaMs);
    if (!_isDeath) AIBehaviour(deltaMs);
    // The loop runs over a copy, because an update may mount or demount buffs and so change
    // _buffList.
    for (const BuffPtr& buff : std::vector(_buffList)) buff->Update(deltaMs);
}

void Character::CountSeconds(int deltaMs) {
    _timeCount += deltaMs;
    if (_timeCount < 1000) return;
    // The remainder is kept: 990 ms plus a tick of 16 leaves 6. One call counts at most one
    // second, so a tick of 2500 ms leaves 1500 for the next calls.
    _timeCount -= 1000;
    if (++_count % 5 == 0) {
        BattleHandle::RecoverHp(shared_from_this(), shared_from_this(), GetAttributeValue(ReturnBloodEvery5Seconds));
    }
    TryTriggerPassivityEffect(E_TriggerType::SecondTrigger, {.Second = _count});
}

void Character::EndBattle() {
    _isBattle = false;
    _count = 0;
    if (_model) _model->ClearBuffIcons();
}

void Character::DamageHp(float value) {
    if (HasBuffByStatus(GlobalConstData::NiuBi)) return;
    if (_model) _model->PlayHurt();
    // A hit of 0 still plays the hurt animation above, but changes no Hp.
    if (value <= 0) return;
    if (value >= GetAttributeValue(Hp)) {
        SetHp(0);
    } else {
        ChangeHp(-value);
    }
    RefreshHpBar();
    if (GetAttributeValue(Hp) <= 0) Death();
}

void Character::RecoverHp(float value) {
    const float hp = GetAttributeValue(Hp);
    const float hpMax = GetAttributeValue(Hp_Max);
    // Healing stops at the maximum: 50 on a fighter at 80 of 100 adds 20.
    ChangeHp(hp + value > hpMax ? hpMax - hp : value);
    RefreshHpBar();
}

void Character::Death() {
    if (_isDeath) return;
    EndBattle();
    ClearBuffs();
    if (_model) _model->Dissolve();
    _isDeath = true;
    // Hp is zeroed after the buffs are cleared, since a buff's removal may raise the maximum, and
    // OnHpMaxChanged then adds the gain to Hp.
    SetHp(0);
    _target = nullptr;
    if (CharacterType == E_CharacterType::Monster) QuestManager::Instance().RecordQuest(E_QuestType::KillMonster, {});
}

void Character::Dispose() {
    _isDispose = true;
    // The handle is emptied before the model goes back to the pool, so that buffs demounted below
    // no longer reach a model that another fighter may take.
    if (const auto model = std::exchange(_model, {})) model->Despawn();
    _isBattle = false;
    ClearBuffs();
    DropReferences();
}

void Character::DropReferences() {
    _target = nullptr;
    _atkSkill = _curSkill = nullptr;
    _skillDict.clear();
    _buffList.clear();
    _buffEffectIdDict.clear();
}

void Character::InitAttr(AttributeContainer attr) {
    _attr = std::move(attr);
    if (SimpleAttribute* hpMax = _attr.GetAttribute(Hp_Max)) {
        // Set after the move, on the attribute that this fighter now owns. The callback holds a
        // bare this, so the container must not outlive the fighter.
        hpMax->OnValueChanged = [this](float delta) { OnHpMaxChanged(delta); };
    }
    SetHp(GetAttributeValue(Hp_Max));
    RefreshHpBar();
}

// Maximum Hp gained is gained as Hp, and Hp never stays above a lowered maximum.
void Character::OnHpMaxChanged(float delta) {
    // With 90 Hp, a maximum raised from 100 to 120 gives 110 Hp; one lowered to 80 leaves a room
    // of -10, which brings Hp to 80. With 50 Hp the room is 30 and nothing is lost.
    const float room = GetAttributeValue(Hp_Max) - GetAttributeValue(Hp);
    if (delta >= 0) {
        ChangeHp(delta);
    } else if (room < 0) {
        ChangeHp(room);
    }
}

float Character::GetAttributeBaseValue(E_AttributeType attrType) const {
    const SimpleAttribute* attr = _attr.GetAttribute(attrType);
    return attr ? attr->GetBaseValue() : 0;
}

float Character::HpRatio() const {
    const float hpMax = GetAttributeValue(Hp_Max);
    return hpMax > 0 ? GetAttributeValue(Hp) / hpMax : 0;
}

void Character::AddAttributeModifier(E_AttributeType attrType, const ModifierPtr& modifier) {
    _attr.AddModifier(attrType, modifier);
}

void Character::RemoveAttributeModifier(E_AttributeType attrType, const ModifierPtr& modifier) {
    _attr.RemoveModifier(attrType, modifier);
}

void Character::RefreshHpBar() {
    if (_model) _model->ShowHp(HpRatio());
}

void Character::ChangeHp(float delta) {
    if (SimpleAttribute* hp = _attr.GetAttribute(Hp)) hp->ChangeValue(delta);
}

void Character::SetHp(float value) {
    if (SimpleAttribute* hp = _attr.GetAttribute(Hp)) hp->SetValue(value);
}
