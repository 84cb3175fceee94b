/*
 * Shows one arena opponent with name, level, division, team power and a row of girls. The power is
 * computed here from the opponent's own data, by matching the girls to the equipment they wear.
 * Clicking a girl opens her data panel.
 */
#include "screens/hero/arena/ChallengePlayerItem.h"

#include <map>

#include "battle/director/BattleManager.h"
#include "data/config/HeroTables.h"
#include "data/player/PlayerData.h"
#include "screens/hero/arena/Division.h"
#include "screens/hero/team/UIMonsterIconItem.h"
#include "screens/town/girls/UIGirlDataPanel.h"
#include "ui/UIManager.h"

namespace {

int64_t TeamPower(const PlayerData& opponent) {
    // Girls name their equipment by id, so the pieces are indexed once and not searched for again
    // for every girl.
    std::map<std::string, BagItemPtr> pieces;
    for (const BagItemPtr& piece : opponent.EquipItemList) pieces[piece->ID] = piece;

    int64_t total = 0;
    for (const BagItemPtr& girl : opponent.GirlList) {
        const auto data = girl ? girl->GetExternData<GirlItemData>() : std::nullopt;
        // An empty slot or an item without girl data adds nothing to the power.
        if (!data) continue;
        BagItemList worn;
        for (const std::string& uid : data->EquipList) {
            // The contains test matters, because operator[] would insert a null piece for an
            // unknown id and pass it on to the power calculation.
            if (!uid.empty() && pieces.contains(uid)) worn.push_back(pieces[uid]);
        }
        total += BattleManager::GetGirlPowerPoint(*girl, worn);
    }
    return total;
}

void OnClickGirlItem(const MonsterIconItem& icon) {
    UIManager::Instance().OpenPanel<UIGirlDataPanel>(true, E_PanelLayer::Middle, {icon.Item()});
}

}  // namespace

void ChallengePlayerItem::Describe(Fields& field) {
    // The base class binds fields of its own and must be called too.
    SelectableItem::Describe(field);
    field("playerIcon", _playerIcon);
    field("playerName", _playerName);
    field("playerLv", _playerLv);
    field("playerDanImage", _playerDanImage);
    field("playerDan", _playerDan);
    field("powerPoint", _powerPoint);
    field("iconItem", _iconItem);
}

void ChallengePlayerItem::OnInit(const std::shared_ptr<PlayerData>& data) {
    _data = data;
    if (const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(data->AvatarId)) UIHandle::LoadSprite(_playerIcon, skin->Icon);
    _playerName->Text = data->Name;
    _powerPoint->Text = TextHandle::GetCountStr(TeamPower(*data));
    _playerLv->Text = ToText(data->Lv);
    ShowDivision(data->Dan, _playerDanImage, _playerDan);
    UIHandle::RefreshItemList(data->GirlList, _iconItemList, _iconItem);
    // Comes after the refresh, which makes the icons that the loop visits.
    for (const auto& icon : _iconItemList) icon->RegistClickEvent(OnClickGirlItem);
    // A row can be filled again with another opponent, so an earlier highlight is cleared.
    UnSelect();
}
