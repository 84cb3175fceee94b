#pragma once

#include <memory>

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class RewardItem;
struct MailData;

/// One mail with its attachments. Argument: the MailData, which it shares with the list.
class UIMailMessagePanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnClickGet();
    void RefreshGetButton() const;

    Rows<RewardItem> _rewardItemList;
    std::shared_ptr<MailData> _curData;
};
