/*
 * Declares the mailbox and its rows. A row keeps its mail by shared pointer, so flags changed
 * elsewhere show once the row is filled again.
 */
#pragma once

#include <memory>

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Label;
class RewardItem;
struct MailData;

/// One mail in the list; a tap opens it.
class MailItem : public UISimpleItem<std::shared_ptr<MailData>> {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnInit(const Data& mail) override;
    void OnClick() const;

    Handle<Label> _titleText, _timeText;
    Handle<Button> _clickBtn;
    Handle<Node> _newGo, _gettedGo;
    Handle<RewardItem> _rewardItem;
    Rows<RewardItem> _rewardItemList;
    Data _data;
};

/// The mailbox.
class UIMailPanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    // A claim in the opened mail sets IsGet without touching these rows, so they are refilled
    // here.
    void OnFocus() override { RefreshMailList(); }
    void RefreshMailList();

    Rows<MailItem> _mailItemList;
};
