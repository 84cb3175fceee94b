/*
 * Fills an item tip with text, remarks and buttons, places it next to the touched item and closes
 * it on a press elsewhere. The overload that takes a bag item looks up its texts, passes them to
 * the text overload, and then adds the remark and works out the position. The button group decides
 * which presses leave the tip open, so a button that must not close it has to be registered there.
 */
#include "screens/service/tips/UIItemTipsPanel.h"

#include "data/config/ItemTables.h"
#include "data/items/BagItem.h"
#include "engine/host/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/CameraHandle.h"
#include "framework/TextHandle.h"

namespace {

bool IsCurrency(const ItemCfg& item) { return static_cast<ItemType>(item.Type) == ItemType::Currency; }

// Pivot and anchors share one corner, with (0, 1) the top left and (1, 0) the bottom right. That
// corner then lands on the position set later.
void HangBy(Node& panel, Vec2 corner) {
    panel.SetPivot(corner);
    panel.SetAnchors(corner, corner);
}

}  // namespace

void UiTipsContentItem::SetData(const ContentData& data, int index) {
    UIItemBase::SetData(data, index);
    SetText("Text_Title", data.Title);
    SetText("Text_Content", data.Content);
}

void UIExtendItem::SetData(const std::string& text, int index) {
    UIItemBase::SetData(text, index);
    SetText("Text_Extend", text);
}

void UIItemTipsPanel::Update(int deltaMs) {
    UIPanelBase::Update(deltaMs);
    const auto press = Input::Instance().PressedAt();
    if (press && !_opBtnGroup->IsPressOnBtn(*press)) CloseSelf(false);
}

void UIItemTipsPanel::ShowItemTips(const Node& rect, const BagItem& item, const Operations& opFuncList,
                                   const std::string& extendStr, Action closeCallback) {
    // Stored before the lookup, so the callback still runs at closing when the item has no
    // configuration.
    _closeCallback = std::move(closeCallback);
    const ItemCfg* cfg = item.Cfg();
    if (!cfg) return;
    ShowItemTips(rect, TextHandle::GetText(cfg->Name), "", TextHandle::GetText(cfg->Res), {}, !IsCurrency(*cfg), opFuncList);
    // This has to follow the text overload, which hides the remark panel. The layout is then
    // rebuilt, because the remark changes the size that the placement depends on.
    ShowExtension(extendStr);
    Layout::Rebuild(*Panel_Message);
    PlaceBeside(rect, *cfg);
}

void UIItemTipsPanel::ShowItemTips(const Node&, const std::string& name, const std::string& type, const std::string& des,
                                   const std::vector<UiTipsContentItem::ContentData>& dataList, bool hasDesTitle,
                                   const Operations& opFuncList) {
    SetText("Text_Name", name);
    SetText("Text_Type", type);
    Show("ContentList", !dataList.empty());
    UIManager::Instance().RefreshItemList(dataList, _tipsItemList, GetUIObject("ContentList"));
    SetText("Text_DesTitle", TextHandle::GetText("UI_item_effectdes"));
    Show("Text_DesTitle", hasDesTitle && !des.empty());
    SetText("Text_Des", des);
    Show("Text_Des", !des.empty());
    Show("Panel_Extend", false);
    _opBtnGroup->Show(opFuncList);
    Layout::Rebuild(*Panel_Message);
    CameraHandle::ClampRectOnScreen(*Panel_Message);
}

// Call this after the panel has opened, since OnOpen hides the button.
void UIItemTipsPanel::ShowButton(Action callback, const std::string& text) {
    Show("Button_Click", true);
    SetText("Text_BtnDes", text);
    GetUI<Button>("Button_Click")->OnClick.Add(this, "callback", std::move(callback));
}

void UIItemTipsPanel::GetUIComponents() {
    Panel_Message = GetUIObject("Panel_Message");
    _opBtnGroup = GetUI<UIItemTipOpBtnGroup>("Panel_Op");
    _opBtnGroup->Init();
    // These two are registered once and remain known when the operation buttons are replaced.
    for (const char* button : {"Button_Share", "Button_Click"}) _opBtnGroup->AddBtn(*GetUIObject(button));
}

void UIItemTipsPanel::OnOpen(const Args&) {
    for (const char* widget : {"Panel_Extend", "ChaosEntry", "Button_Share", "Button_Click"}) Show(widget, false);
}

void UIItemTipsPanel::OnClose() {
    // Calls a copy, so that a callback which sets a new closing callback does not destroy the
    // function while it runs.
    if (const Action callback = _closeCallback) callback();
}

void UIItemTipsPanel::ShowExtension(const std::string& text) {
    if (text.empty()) return;
    Show("Panel_Extend", true);
    UIManager::Instance().RefreshItemList(std::vector{text}, _extendItemList, GetUIObject("Panel_Extend"));
}

/// A currency's tip hangs below it; any other's stands to its right. Both give way to the screen's edges.
void UIItemTipsPanel::PlaceBeside(const Node& rect, const ItemCfg& item) const {
    Node& panel = *Panel_Message;
    const Vec2 origin = CameraHandle::WorldPosToScreenPos(rect.WorldPosition());
    const Vec2 reach = rect.LocalRect().Max * rect.Scale * rect.Parent()->Scale;
    const float extraWidth = item.ExpandInformationType.empty() ? 0 : panel.Size().x;

    HangBy(panel, {0, 1});
    // Take a centred rectangle of 100 by 100 at (500, 400), unscaled, so that the reach is (50,
    // 50). An item's tip gets its top left corner at (550, 450), level with the rectangle's top; a
    // currency's gets it at (450, 350), just below the rectangle.
    Vec2 point = IsCurrency(item) ? origin - reach : origin + reach;
    if (CameraHandle::IsOverScreenEdgeRight(point, panel, extraWidth)) {
        HangBy(panel, {1, 1});
        // In the same example, an item's tip now ends at x = 450, on the rectangle's left side,
        // while a currency's ends at 550, in line with its right edge.
        point.x = IsCurrency(item) ? point.x + rect.Size().x : origin.x - reach.x;
    }
    if (!IsCurrency(item) && CameraHandle::IsOverScreenEdgeDown(point, panel)) {
        // The side chosen above is kept and just the vertical corner changes: the tip now grows
        // upwards from y = 350, the rectangle's bottom edge.
        HangBy(panel, {panel.Pivot().x, 0});
        point.y = origin.y + rect.LocalRect().Min.y;
    }
    panel.SetWorldPosition(CameraHandle::ScreenPosToWorldPos(point));
}
