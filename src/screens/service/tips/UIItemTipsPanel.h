#pragma once

#include <string>
#include <vector>

#include "screens/service/tips/UIItemTipOpBtnGroup.h"
#include "ui/UIManager.h"
#include "ui/base/UIItemBase.h"
#include "ui/base/UIPanelBase.h"

class BagItem;
struct ItemCfg;

struct TipsContent {
    std::string Title, Content;
};

/// A titled line of an item tip.
class UiTipsContentItem : public UIItemBase<TipsContent> {
public:
    using ContentData = TipsContent;

    void SetData(const ContentData& data, int index) override;
};

/// A further remark at the foot of an item tip.
class UIExtendItem : public UIItemBase<std::string> {
public:
    void SetData(const std::string& text, int index) override;
};

/// A tip beside the item that was touched; open it, then call ShowItemTips. A press on none of its buttons closes it.
class UIItemTipsPanel : public UIPanelBase {
public:
    using Operations = std::vector<UIItemTipOpBtnGroup::TipOpData>;

    void Update(int deltaMs) override;

    /// Describes the item, beside the rectangle.
    void ShowItemTips(const Node& rect, const BagItem& item, const Operations& opFuncList, const std::string& extendStr,
                      Action closeCallback);
    /// Shows the given texts, where the tip stands.
    void ShowItemTips(const Node& rect, const std::string& name, const std::string& type, const std::string& des,
                      const std::vector<UiTipsContentItem::ContentData>& dataList, bool hasDesTitle,
                      const Operations& opFuncList);
    void ShowButton(Action callback, const std::string& text);

private:
    void GetUIComponents() override;
    void OnInit() override { Type = E_PanelType::Tips; }
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnPressExit() override {}
    void ShowExtension(const std::string& text);
    void PlaceBeside(const Node& rect, const ItemCfg& item) const;

    Handle<Node> Panel_Message;
    Items<UiTipsContentItem> _tipsItemList;
    Items<UIExtendItem> _extendItemList;
    Handle<UIItemTipOpBtnGroup> _opBtnGroup;
    Action _closeCallback;
};
