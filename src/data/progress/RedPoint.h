#pragma once

#include <optional>

#include "data/config/Enums.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Args;
class Label;

/// A notice dot: shows its own node while something waits for the player. It keeps listening while hidden,
/// so it must be active in its template.
class RedPoint : public Component {
public:
    enum class E_ShowType {
        NewMail,
        NewNotice,
        NewBox,
        NewGoods,
        NewGirl,
        Skill,
        BetterEquip,
        Quest,
        TownBuild,
        SkillSlot,
        DayQuest,
        NewPlayerQuest,
        SignIn,
    };

    void Describe(Fields& field) override;
    void Refresh();

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnNewBagItem(const Args& args);
    /// Nothing when the dot's notice or shop is unknown: it then stays as it is.
    std::optional<bool> IsLit() const;

    E_ShowType _type = E_ShowType::NewMail;
    Handle<Label> _titleText;  ///< narrows NewNotice or NewGoods to the notice or shop of that title
    E_SlotType _slotType = E_SlotType::Weapon;
    bool _any = false;  ///< all hero slots for BetterEquip, all days for NewPlayerQuest
    int _intValue = 0;  ///< the skill slot or the day, from 1
};
