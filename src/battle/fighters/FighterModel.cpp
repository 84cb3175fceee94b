/*
 * Shows a fighter through a model borrowed from a pool, which Despawn returns with its icons
 * cleared and its ring full for the next user. Death is played by a copy: Dissolve hides the
 * pooled model and clones it, and the clone burns away and destroys itself, so the original stays
 * reusable. Buff icons sit in a fixed set of slots, where a slot that shows no buff is free.
 */
#include "battle/fighters/FighterModel.h"

#include "battle/buffs/Buff.h"
#include "battle/effects/BattleBuffItem.h"
#include "data/config/SkillTables.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Visual.h"
#include "engine/widgets/Image.h"
#include "framework/PoolManager.h"
#include "framework/effects/UIDissolveHelper.h"

namespace {

constexpr int SortOrder = -500;  // Between the background and the effects.
constexpr int HurtLayer = 1;
constexpr Color OwnSideColor{0.45f, 0.9f, 0.3f};
constexpr Color EnemyColor{1, 0.36f, 0.3f};

}  // namespace

Handle<FighterModel> FighterModel::Spawn() {
    // An empty pool result is passed on as a null handle, and Character then fights without a
    // model.
    const Handle<Node> node = PoolManager::Spawn("Model");
    return node ? node->GetComponent<FighterModel>() : nullptr;
}

void FighterModel::Despawn() {
    ClearBuffIcons();
    // A running tween has to stop first, or it would go on moving the ring after the reset.
    Tween::Kill(_hp);
    _hp->FillAmount = 1;
    PoolManager::DeSpawn(&GetNode());
}

// Whoever stands lower on the strip is nearer.
void FighterModel::Place(Vec2 position) {
    GetNode().SetLocalPosition(position);
    // A y of 2 gives -520 and a y of -3 gives -470, so the lower figure is drawn over the higher
    // one. The factor 10 keeps steps of a tenth apart after rounding.
    GetNode().SortOrder = SortOrder - RoundToInt(position.y * 10);
}

// Figures are drawn facing right. Only what the animator moves is mirrored, so the icons' digits stay readable.
void FighterModel::SetSize(float ratio, E_CharacterType side) {
    const bool isEnemy = side == E_CharacterType::Monster;
    GetNode().Scale = Vec2(ratio);
    _anim->GetNode().Scale.x = isEnemy ? -1 : 1;
    _hp->Tint = isEnemy ? EnemyColor : OwnSideColor;
}

void FighterModel::SetIcon(const std::string& iconPath) { _icon->Picture = _flash->Picture = Sprite::Load(iconPath); }

void FighterModel::PlayAction(const std::string& state) {
    if (IsRunning()) _anim->Play(state);
}

void FighterModel::PlayHurt() {
    if (IsRunning()) _anim->Play("Hurt", HurtLayer);
}

void FighterModel::ShowHp(float share) {
    // Hits in quick succession would otherwise leave several tweens pulling the ring to different
    // shares.
    Tween::Kill(_hp);
    Tween::Fill(_hp, share, 0.2f);
}

void FighterModel::Dissolve() {
    SetActive(false);  // First, so that the copy starts from the rest pose.
    const Handle<Node> copy = GetNode().Clone();
    // The clone is taken from a hidden node, so it has to be switched on before it can animate.
    copy->SetActive(true);
    copy->GetComponent<FighterModel>()->BurnAway();
}

void FighterModel::BurnAway() {
    _anim->Play("Fall");
    Tween::Fill(_hp, 0, 0.1f);
    Tween::Fade(_hp->GetNode().GetComponentInParent<CanvasGroup>(), 0, 0.2f);
    // The copy is destroyed rather than despawned, because it came from Clone and not from the
    // pool.
    _icon->GetComponent<UIDissolveHelper>()->ShowEffect([this] { GetNode().Destroy(); });
}

Handle<BattleBuffItem> FighterModel::SlotShowing(const BuffPtr& buff) const {
    // Null as the buff looks for a free slot; hidden slots are searched as well.
    return FirstWhere(_buffs->GetComponentsInChildren<BattleBuffItem>(Search::IncludeInactive),
                      [&](const Handle<BattleBuffItem>& slot) { return slot->ShownBuff() == buff; });
}

void FighterModel::AddBuff(const BuffPtr& buff) {
    if (buff->Cfg().Show == 0 || SlotShowing(buff)) return;
    // When no slot is free the buff gets no icon, though it stays mounted on the fighter.
    // RemoveBuff then finds no slot and does nothing.
    if (const Handle<BattleBuffItem> slot = SlotShowing(nullptr)) slot->Init(buff);
}

void FighterModel::RemoveBuff(const BuffPtr& buff) {
    if (const Handle<BattleBuffItem> slot = SlotShowing(buff)) slot->Dispose();
}

void FighterModel::ClearBuffIcons() {
    for (const Handle<BattleBuffItem>& slot : _buffs->GetComponentsInChildren<BattleBuffItem>()) slot->Dispose();
}

void FighterModel::Describe(Fields& field) {
    field("animator", _anim);
    field("icon", _icon);
    field("flash", _flash);
    field("hp", _hp);
    field("buffs", _buffs);
}
