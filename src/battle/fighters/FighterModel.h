#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Animator;
class BattleBuffItem;
class Image;
class SpriteRenderer;

// What shows a fighter: the figure, the hit-point ring at its feet and the buff icons above it. Models are pooled.
class FighterModel : public Component {
public:
    static Handle<FighterModel> Spawn();
    void Despawn();

    void Place(Vec2 position);
    void SetSize(float ratio, E_CharacterType side);
    void SetIcon(const std::string& iconPath);
    void PlayAction(const std::string& state);
    void PlayHurt();
    void ShowHp(float share);
    // Hides the model, and leaves a copy in its place that burns away.
    void Dissolve();

    // A buff takes the first free slot, if its row asks for an icon. Slots do not close up.
    void AddBuff(const BuffPtr& buff);
    void RemoveBuff(const BuffPtr& buff);
    void ClearBuffIcons();

    void Describe(Fields& field) override;

private:
    void BurnAway();
    Handle<BattleBuffItem> SlotShowing(const BuffPtr& buff) const;

    Handle<Animator> _anim;
    Handle<SpriteRenderer> _icon, _flash;
    Handle<Image> _hp;
    Handle<Node> _buffs;
};
