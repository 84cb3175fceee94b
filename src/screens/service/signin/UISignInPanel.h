#pragma once

#include <vector>

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"

class Button;
class Image;
class Label;

/// One day of the sign-in. A tap claims the day when it is due, and otherwise shows its reward.
class SignInItem : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClickGetReward() const;

    int _id = 0;  ///< The sign-in event.
    int _day = 0;
    Handle<Label> _dayText, _itemCountText;
    Handle<Image> _frameImage, _gettedFrame, _itemIconImage, _itemFrameImage;
    std::vector<Handle<Node>> _canGetGoList;
    Handle<Node> _getGo;
    Handle<Button> _getBtn;
    BagItemPtr _item;
    bool _canGet = false;
};

/// The seven-day sign-in. Closing it shows whatever waits in the after-popup queue.
class UISignInPanel : public UIPopupBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args& args) override;
    void OnClose() override;
};
