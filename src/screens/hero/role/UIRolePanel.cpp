/*
 * Draws the hero's equipment, skills, attributes and look, and opens the popups that change them.
 * The page keeps no copy of this data: each refresh method reads the stores again and rewrites its
 * own widgets. All four run once on opening and then again whenever their event arrives. Equipment
 * and skill slots share ShowSlot, which finds its widgets by names built from the slot, so those
 * names must match the ones in the layout.
 */
#include "screens/hero/role/UIRolePanel.h"

#include <utility>

#include "battle/director/BattleManager.h"
#include "battle/director/Equipment.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "data/player/GameDataManager.h"
#include "data/progress/UnlockManager.h"
#include "engine/core/Console.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/SpriteHandle.h"
#include "framework/TextHandle.h"
#include "screens/hero/equipment/SlotNames.h"
#include "screens/hero/equipment/UIEquipmentPanel.h"
#include "screens/hero/equipment/UISlotUpgradePanel.h"
#include "screens/hero/role/UISkinPanel.h"
#include "screens/hero/skills/HeroSkills.h"
#include "screens/hero/skills/UISkillPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"

namespace {

// Pairs the name of each label with the attribute it shows. RefreshPlayerAttr walks the whole
// table, so another attribute needs only a row here and a label of that name.
constexpr std::pair<const char*, E_AttributeType> AttributeTexts[] = {
    {"Text_PlayerHp", E_AttributeType::Hp_Max},
    {"Text_PlayerCriticalStrike", E_AttributeType::CriticalStrike},
    {"Text_Physicalattack", E_AttributeType::PhysicalAttack},
    {"Text_PlayerMagicAttack", E_AttributeType::MagicAttack},
    {"Text_PlayerPhysicalDefense", E_AttributeType::PhysicalDefense},
    {"Text_PlayerMagicDefense", E_AttributeType::MagicDefense},
    {"Text_PlayerPhysicalPenetration", E_AttributeType::PhysicalPenetration},
    {"Text_PlayerMagicPenetration", E_AttributeType::MagicPenetration},
    {"Text_PlayerPhysicalDamageIncreases", E_AttributeType::PhysicalDamageIncreases},
    {"Text_PlayerMagicDamageReduction", E_AttributeType::MagicDamageReduction},
    {"Text_PlayerAttackSpeed", E_AttributeType::AttackSpeed},
    {"Text_PlayerCriticalDamage", E_AttributeType::CriticalDamage},
    {"Text_PlayerDodge", E_AttributeType::Dodge},
    {"Text_PlayerActiveSkillDamage", E_AttributeType::ActiveSkillDamage},
    {"Text_PlayerPercentAgeIncreaseInLifeRecovery", E_AttributeType::PercentAgeIncreaseInLifeRecovery},
    {"Text_PlayerReturnBloodEvery5Seconds", E_AttributeType::ReturnBloodEvery5Seconds},
};

template <class Popup>
void OpenRolePopup(const Args& args = {}) {
    UIManager::Instance().OpenPanel<Popup>(true, E_PanelLayer::Middle, args);
}

}  // namespace

void UIRolePanel::AddUIListeners() {
    OnClick("Button_ChangeAvatar", [] { OpenRolePopup<UISkinPanel>(); });
    OnClick("Button_SlotUpgrade", [] { OpenRolePopup<UISlotUpgradePanel>(); });
    // The slot is captured by value, but the piece is looked up at the tap, so the popup gets what
    // is worn at that moment. That may be null for an empty slot. The order of the arguments
    // matters, as they are passed without names.
    for (const E_SlotType slot : Equipment::HeroSlots) {
        OnClick(Format("Button_{0}", NameOf(slot)), [slot] {
            OpenRolePopup<UIEquipmentPanel>({true, GameDataManager::Instance().GetPlayerEquipmentBySlotType(slot), slot});
        });
    }
    // Slots count from 1, so the buttons run from Button_Skill1 to Button_Skill6. The skill is
    // also looked up at the tap and is null for an empty slot.
    for (int slot = 1; slot <= HeroSkills::SlotCount; ++slot) {
        OnClick(Format("Button_Skill{0}", slot), [slot] { OpenRolePopup<UISkillPanel>({HeroSkills::GetEquipSkill(slot), slot}); });
    }
}

void UIRolePanel::OnOpen(const Args&) {
    // The lock is judged only here, so an unlock that happens while the page is open shows the
    // next time it opens.
    const bool canUpgrade = UnlockManager::Instance().IsUnlock(E_FunctionType::QiangHua);
    Show("Lock_SlotUpgrade", !canUpgrade);
    GetUI<Button>("Button_SlotUpgrade")->SetEnabled(canUpgrade);

    RefreshPlayerEquip();
    RefreshPlayerSkill();
    RefreshPlayerAttr();
    RefreshPlayerAvatar();
    Listen(EventKey::RefreshPlayerEquip, &UIRolePanel::RefreshPlayerEquip);
    Listen(EventKey::RefreshPlayerSkill, &UIRolePanel::RefreshPlayerSkill);
    Listen(EventKey::RefreshPlayerAttr, &UIRolePanel::RefreshPlayerAttr);
    Listen(EventKey::RefreshPlayerAvatar, &UIRolePanel::RefreshPlayerAvatar);
}

void UIRolePanel::RefreshPlayerEquip() {
    const GameDataManager& store = GameDataManager::Instance();
    // A missing weapon is taken to mean that the equipment data is not there at all. The slots and
    // attributes are then left as they were.
    if (!store.GetPlayerEquipmentBySlotType(E_SlotType::Weapon)) return Console::Error("后端未接入玩家装备相关数据");
    for (const E_SlotType slot : Equipment::HeroSlots) {
        const BagItemPtr piece = store.GetPlayerEquipmentBySlotType(slot);
        const ItemCfg* cfg = piece ? piece->Cfg() : nullptr;
        // An empty slot and a piece without a table row both pass an empty SlotContent, which
        // takes away the pictures and level of whatever was shown before.
        ShowSlot(NameOf(slot), Format("Image_{0}Frame", NameOf(slot)),
                 cfg ? SlotContent{Sprite::Load(cfg->Icon), SpriteHandle::GetItemFrameSprite(cfg->Grade), cfg->Lv} : SlotContent());
    }
    // Redrawn here as well, so that a change of equipment updates the figures without an attribute
    // event of its own.
    RefreshPlayerAttr();
}

void UIRolePanel::RefreshPlayerSkill() {
    for (int slot = 1; slot <= HeroSkills::SlotCount; ++slot) {
        const SkillDataPtr skill = HeroSkills::GetEquipSkill(slot);
        ShowSlot(Format("Skill{0}", slot), Format("Image_FrameSkill{0}", slot),
                 skill ? SlotContent{HeroSkills::Icon(*skill), HeroSkills::Frame(skill->Id, skill->Lv), skill->Lv} : SlotContent());
    }
}

// For skill slot 1 the name Skill1 leads to Image_Skill1 and Text_LvSkill1. The frame's name is
// passed in because the two kinds of slot order its parts differently: equipment puts Frame last,
// skills put it before the slot.
void UIRolePanel::ShowSlot(std::string_view name, std::string_view frameName, const SlotContent& content) {
    const Handle<Image> icon = GetUI<Image>(Format("Image_{0}", name));
    icon->OverridePicture = content.Icon;
    // The template's own icon is a faint hint of what belongs there.
    icon->Tint.A = content.Icon ? 1.0f : 0.3f;
    GetUI<Image>(frameName)->OverridePicture = content.Frame;
    const std::string level = Format("Text_Lv{0}", name);
    // The icon decides whether the level is seen, not the level itself, so a filled slot whose
    // sprite is null hides its level too.
    Show(level, content.Icon != nullptr);
    SetText(level, HeroSkills::LevelText(content.Lv));
}

void UIRolePanel::RefreshPlayerAttr() {
    // One sheet serves all the labels, so the figures shown together come from the same
    // calculation.
    const AttributeContainer sheet = BattleManager::Instance().GetPlayerAttrContainer(GameDataManager::Instance().PlayerLv);
    for (const auto& [label, type] : AttributeTexts) {
        SetText(label, TextHandle::GetAttrValueStr(static_cast<int>(type), 0, sheet.GetTotalValue(type)));
    }
}

void UIRolePanel::RefreshPlayerAvatar() {
    const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(GameDataManager::Instance().AvatarId);
    // Without a table row for the avatar, both the picture and its frame stay as they were.
    if (!skin) return;
    SetSprite("Image_PlayerAvatar", skin->Image);
    SetSprite("Image_PlayerAvatarFrame", UIHandle::GetSkinGradePath(skin->Grade));
}
