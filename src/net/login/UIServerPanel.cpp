/*
 * Fills two lists from one set of servers: one row to choose for each server, and one row for each
 * server where the player has a role. Choosing a server goes through the login panel to SDKManager
 * and closes this panel. The rows get their data in OnInit and their widgets through Describe.
 */
#include "net/login/UIServerPanel.h"

#include "data/config/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/SaveData.h"
#include "net/SDKManager.h"
#include "net/login/UILoginPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"

void ServerItem::Describe(Fields& field) {
    field("btn", _btn);
    field("nameText", _name);
    field("select", _select);
}

void ServerItem::Awake() { _btn->OnClick.Add(this, &ServerItem::Choose); }

void ServerItem::OnInit(const ServerData& server) {
    _serverId = server.Id;
    _name->Text = server.Name;
    // Marks the server stored by the login panel when a selection last succeeded, not the one
    // clicked just now.
    _select->SetActive(server.Id == SaveData::Instance().AccountData.LastServerId);
}

void ServerItem::Choose() {
    // The login panel may not be there, in which case the choice is dropped and the panel still
    // closes.
    if (const auto login = UIManager::Instance().GetPanel<UILoginPanel>()) login->SelectServer(_serverId);
    UIManager::Instance().ClosePanel<UIServerPanel>();
}

void PlayerItem::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("nameText", _nameText);
    field("lvText", _lvText);
    field("serverText", _serverText);
}

void PlayerItem::OnInit(const ServerData& server) {
    // An avatar id without a row leaves the icon as it was.
    if (const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(server.RoleAvatar))
        UIHandle::LoadSprite(_iconImage, skin->Icon);
    _nameText->Text = server.RoleName;
    _lvText->Text = std::to_string(server.RoleLv);
    _serverText->Text = server.Name;
}

void UIServerPanel::OnOpen(const Args&) {
    // A copy, because the filter below removes entries and must leave the manager's list whole.
    // The full list is shown first for the same reason.
    std::vector<ServerData> servers = SDKManager::Instance().ServerList;
    UIHandle::RefreshItemList(servers, _serverItemList, GetUI<ServerItem>("ServerItem"));
    std::erase_if(servers, [](const ServerData& server) { return server.RoleId.empty(); });
    UIHandle::RefreshItemList(servers, _playerItemList, GetUI<PlayerItem>("PlayerItem"));
}
