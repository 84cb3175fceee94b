/*
 * Switches the main screen between its tabs and keeps the player's header current. Selecting a tab
 * only sets a toggle; the toggle's change event then runs the handler, which opens the tab's page
 * when it goes on and closes the pages listed for it when it goes off. The header is filled once
 * on opening, and afterwards events redraw the picture and the level line separately.
 */
#include "screens/hero/main/UIMainPanel.h"

#include <array>

#include "data/config/HeroTables.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Text.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "screens/hero/arena/UIGirlBattlePanel.h"
#include "screens/hero/challenge/UIBossBattlePanel.h"
#include "screens/hero/challenge/UISpecialBattlePanel.h"
#include "screens/hero/role/UIRolePanel.h"
#include "screens/hero/team/UITeamEditorPanel.h"
#include "screens/hero/tower/UITowerLayerPanel.h"
#include "screens/hero/tower/UITowerPanel.h"
#include "screens/hero/tower/UITowerTeamEditorPanel.h"
#include "screens/service/chat/ChatPanel.h"
#include "screens/town/buildings/UIBuildingListPanel.h"
#include "screens/town/eggs/UIGirlEggPanel.h"
#include "screens/town/girls/UIGirlPanel.h"
#include "screens/town/girls/UIGirlResolvePanel.h"
#include "screens/town/girls/UISelectGirlPanel.h"
#include "screens/town/girls/UIWarehouseGirlPanel.h"
#include "screens/town/overview/UITownPanel.h"
#include "ui/UIManager.h"

namespace {

// In the order of E_MainTabType.
constexpr std::array TabToggles{"Toggle_Monster", "Toggle_Town", "Toggle_Level", "Toggle_Role", "Toggle_Battle"};

// Above 99999 the number is cut down to whole units of ten thousand: 99999 stays as it is, 100000
// becomes 10万 and 129999 becomes 12万.
std::string ExpText(int64_t exp) { return exp > 99999 ? Format("{0}万", exp / 10000) : ToText(exp); }

template <class Page>
void OpenPage() {
    UIManager::Instance().OpenPanel<Page>(false, E_PanelLayer::Bottom);
}

// Closes the pages in the order they are listed. A tab names its follow-up pages as well as the
// one it opens itself, so that none of them stays above the next tab.
template <class... Pages>
void ClosePages() {
    (UIManager::Instance().ClosePanel<Pages>(false), ...);
}

}  // namespace

// The cast to size_t turns a negative value into a huge one, so the single comparison rejects
// values at both ends and an unknown tab is ignored.
void UIMainPanel::SelectTab(E_MainTabType type) {
    if (const auto index = static_cast<size_t>(type); index < TabToggles.size())
        GetUI<Toggle>(TabToggles[index])->SetIsOn(true);
}

void UIMainPanel::AddUIListeners() {
    GetUI<Toggle>("Toggle_Monster")->OnValueChanged.Add(this, &UIMainPanel::OnToggleMonster);
    GetUI<Toggle>("Toggle_Town")->OnValueChanged.Add(this, &UIMainPanel::OnToggleTown);
    GetUI<Toggle>("Toggle_Level")->OnValueChanged.Add(this, &UIMainPanel::OnToggleLevel);
    GetUI<Toggle>("Toggle_Role")->OnValueChanged.Add(this, &UIMainPanel::OnToggleRole);
    GetUI<Toggle>("Toggle_Battle")->OnValueChanged.Add(this, &UIMainPanel::OnToggleBattle);
    ActionManager::Instance().AddListener(EventKey::RefreshPlayerLv, this, &UIMainPanel::RefreshPlayerLv);
}

void UIMainPanel::OnInit() { SelectTab(E_MainTabType::Level); }

void UIMainPanel::OnOpen(const Args&) {
    SetText("Text_PlayerName", GameDataManager::Instance().PlayerName);
    RefreshPlayerIcon();
    RefreshPlayerLv();
    Listen(EventKey::RefreshPlayerAvatar, &UIMainPanel::RefreshPlayerIcon);
}

// Going off leaves the header alone, here and in the other tabs, because each handler sets
// Root_Player when its own tab comes on.
void UIMainPanel::OnToggleMonster(bool on) {
    if (!on)
        return ClosePages<UIGirlPanel, UIGirlEggPanel, UIWarehouseGirlPanel, UISelectGirlPanel, UIGirlResolvePanel>();
    OpenPage<UIGirlPanel>();
    Show("Root_Player", false);
}

void UIMainPanel::OnToggleTown(bool on) {
    if (!on) return ClosePages<UITownPanel, UIBuildingListPanel>();
    OpenPage<UITownPanel>();
    Show("Root_Player", false);
}

// There is no page to open here, so coming on only brings the header back. The chat belongs to
// this tab and is hidden on leaving it, provided an instance exists.
void UIMainPanel::OnToggleLevel(bool on) {
    if (on) return Show("Root_Player", true);
    if (ChatPanel* chat = ChatPanel::GetInstance()) chat->Hide();
}

void UIMainPanel::OnToggleRole(bool on) {
    if (!on) return ClosePages<UIRolePanel>();
    OpenPage<UIRolePanel>();
    Show("Root_Player", true);
}

void UIMainPanel::OnToggleBattle(bool on) {
    if (!on) {
        // Only UISpecialBattlePanel is opened by this handler, but the other battle pages have to
        // go with it or they would cover the level screen.
        return ClosePages<UIBossBattlePanel, UIGirlBattlePanel, UITeamEditorPanel, UISpecialBattlePanel, UITowerPanel,
                          UITowerLayerPanel, UITowerTeamEditorPanel>();
    }
    Show("Root_Player", false);
    OpenPage<UISpecialBattlePanel>();
}

void UIMainPanel::RefreshPlayerIcon() {
    if (const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(GameDataManager::Instance().AvatarId))
        SetSprite("Image_PlayerIcon", skin->Icon);
}

void UIMainPanel::RefreshPlayerLv() {
    const GameDataManager& role = GameDataManager::Instance();
    const LvCfg* level = LvCfg::GetDataById(role.PlayerLv);
    // A level without a table row gives a need of 0, which leaves the bar empty instead of
    // dividing by zero. With 25000 of 100000 the text reads 25000/10万 and the bar fills to 0.25.
    const int64_t need = level ? level->Exp : 0;
    SetText("Text_PlayerLv", ToText(role.PlayerLv));
    SetText("Text_ExpProgress", ExpText(role.PlayerExp) + "/" + ExpText(need));
    GetUI<Image>("Image_ExpProgress")->FillAmount =
        need > 0 ? static_cast<float>(role.PlayerExp) / static_cast<float>(need) : 0;
}
