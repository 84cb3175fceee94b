/*
 * Declares the server choice panel and its two kinds of row, both filled from the same ServerData.
 * A ServerItem reacts to a click, while a PlayerItem just displays a role.
 */
#pragma once

#include "net/ServerData.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;

// A server to choose.
class ServerItem : public UISimpleItem<ServerData> {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnInit(const ServerData& server) override;
    void Choose();

    // These handles are bound by the names given in Describe, and Awake already uses the button.
    Handle<Button> _btn;
    Handle<Label> _name;
    Handle<Node> _select;
    // Kept from OnInit because the click handler gets no data of its own.
    int _serverId = 0;
};

// The player's role on one server.
class PlayerItem : public UISimpleItem<ServerData> {
public:
    void Describe(Fields& field) override;

private:
    void OnInit(const ServerData& server) override;

    Handle<Image> _iconImage;
    Handle<Label> _nameText;
    Handle<Label> _lvText;
    Handle<Label> _serverText;
};

// Lists all servers, and the player's roles on them.
class UIServerPanel : public UIPopupBase {
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args&) override;

    Rows<ServerItem> _serverItemList;
    Rows<PlayerItem> _playerItemList;
};
