#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/Enums.h"
#include "ui/base/UISimpleItem.h"

class Image;
class ScrollView;
class Sprite;
class UIPanelBase;
class UIScrollRect;

/// Services that all screens share: binding rows, scrolling, sprites, jumps and the after-popup queue.
class UIHandle {
public:
    /// Shows one row for each element of the data and hides the rest. Missing rows are cloned beside the template
    /// row, which stays hidden, and are named after it and their index: RewardItem0, RewardItem1 ...
    template <class DataList, class TItem>
    static void RefreshItemList(const DataList& dataList, Rows<TItem>& rows, const Handle<TItem>& templateRow) {
        BindRows(dataList, rows, templateRow, [&] {
            const Handle<Node> row = templateRow->GetNode().Clone(templateRow->GetNode().Parent());
            row->Name += std::to_string(rows.size());
            return row->template GetComponent<TItem>();
        });
    }

    /// The same, but the template row itself is the first row, and clones go under the parent and keep its name.
    template <class DataList, class TItem>
    static void RefreshItemList(const DataList& dataList, Rows<TItem>& rows, const Handle<TItem>& templateRow,
                                Node* parent) {
        BindRows(dataList, rows, templateRow, [&] {
            return rows.empty() ? templateRow : templateRow->GetNode().Clone(parent)->template GetComponent<TItem>();
        });
    }

    /// Centres a vertical list on the visible item of that index.
    template <class T>
    static void FocusOnVisibleItem(ScrollView* view, const std::vector<Handle<T>>& items, int index) {
        std::vector<Node*> nodes;
        for (const Handle<T>& item : items) nodes.push_back(&item->GetNode());
        FocusOnVisibleNode(view, nodes, index);
    }

    /// Scrolls so that the line of that entry is in view.
    static void RefreshRect(ScrollView* view, int index, int count, int columns = 1);
    static void RefreshRect(UIScrollRect* grid, int index, int count, int columns = 1);

    static std::string GetItemGradePath(int grade);
    static std::string GetSkinGradePath(int grade);
    /// Sets the image's override sprite. An empty path does nothing.
    static void LoadSprite(Image* image, std::string_view path, const std::function<void(const Sprite*)>& callback = {});
    static void CopyComponent(Component& source, Component& destination);

    /// Takes the player where a SkipCfg row leads: a tab, a screen, its toggles and a marked button.
    static void Jump(int jumpId);
    static Handle<UIPanelBase> JumpToPanel(E_MainTabType type, const std::string& panelName);

    // What waits until the popup in front has closed.
    static void PushGetItemListData(std::string arrayStr, std::string title);
    static void ShowPlayerLvUp(int preLv, int curLv);
    static void ShowGuidePanel();
    /// Shows the next thing that waits: reward lists first, then the level-up popup, then the tutorial.
    static void ShowItemList();
    static void ClearAfterPopupQueue();

private:
    template <class DataList, class TItem, class MakeRow>
    static void BindRows(const DataList& dataList, Rows<TItem>& rows, const Handle<TItem>& templateRow, MakeRow makeRow) {
        if (!templateRow) return;
        templateRow->SetActive(false);
        size_t index = 0;
        for (const auto& data : dataList) {
            if (index == rows.size()) rows.push_back(makeRow());
            rows[index]->SetActive(true);
            rows[index++]->Init(data);
        }
        for (; index < rows.size(); ++index) rows[index]->SetActive(false);
    }

    static void FocusOnVisibleNode(ScrollView* view, std::vector<Node*> nodes, int index);
};
