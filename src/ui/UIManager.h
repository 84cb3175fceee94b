#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/TypeName.h"
#include "ui/UILayerManager.h"

/// The code-created items of one list, in the order of their data; spare ones at the end are hidden.
template <class TItem>
using Items = std::vector<std::unique_ptr<TItem>>;

/// Opens, closes, finds and ticks the screens. A screen's hooks may call back in at any point.
class UIManager : public Singleton<UIManager> {
public:
    void Init();
    /// A later template replaces an earlier one of the same name.
    void PushUIRes(const std::vector<const Node*>& templates);
    Handle<Node> Root() const { return _rootGo; }

    /// A screen that is open already comes back as it is, and the arguments are dropped.
    /// One that cannot be made, or whose opening fails, is logged and gives none.
    Handle<UIPanelBase> OpenPanel(const std::string& name, bool useAnim = true,
                                  E_PanelLayer layer = E_PanelLayer::Bottom, const Args& args = {});
    template <class T>
    Handle<T> OpenPanel(bool useAnim = true, E_PanelLayer layer = E_PanelLayer::Bottom, const Args& args = {}) {
        return dynamic_cast<T*>(OpenPanel(TypeName<T>(), useAnim, layer, args).Get());
    }

    /// The callback runs when the screen is gone; at once when there is no screen.
    void ClosePanel(UIPanelBase* panel, bool useAnim = true, Action callback = nullptr);
    template <class T>
    void ClosePanel(bool useAnim = true, Action callback = nullptr) {
        ClosePanel(GetPanel<T>(), useAnim, std::move(callback));
    }
    void CloseAllPanel();
    /// An open screen goes above the others of its layer, as if it had just been opened.
    void BringToFront(UIPanelBase& panel);
    void DestroyPanel(UIPanelBase& panel);

    /// Only open screens are found.
    Handle<UIPanelBase> GetPanel(const std::string& name) const;
    template <class T>
    Handle<T> GetPanel() const {
        for (UIPanelBase* panel : _openPanelList) {
            if (T* found = dynamic_cast<T*>(panel)) return found;
        }
        return nullptr;
    }
    /// In the order of opening.
    std::vector<Handle<UIPanelBase>> OpenPanels() const { return {_openPanelList.begin(), _openPanelList.end()}; }

    void Update(int deltaMs);

    /// Shows one item for each element of the data, making more as needed and hiding the rest.
    template <class TItem, class DataList>
    void RefreshItemList(const DataList& dataList, Items<TItem>& items, Node* parent) {
        int index = 0;
        for (const auto& data : dataList) {
            if (index < std::ssize(items)) {
                Node& node = items[index]->GetNode();
                if (node.Parent() != parent) node.SetParent(parent, Keep::World);
                items[index]->SetData(data, index);
            } else if (auto item = CreateItem<TItem>(data, parent, index)) {
                items.push_back(std::move(item));
            } else {
                return;
            }
            items[index]->GetNode().SetActive(true);
            items[index]->GetNode().SetSiblingIndex(index);
            ++index;
        }
        for (; index < std::ssize(items); ++index) items[index]->GetNode().SetActive(false);
    }

    template <class TItem>
    std::unique_ptr<TItem> CreateItemWithSpecialName(const typename TItem::Data& data, Node* parent,
                                                     const std::string& specialName, int index = 0) {
        const Handle<Node> node = InstantiateItem(specialName, parent);
        if (!node) return nullptr;
        auto item = std::make_unique<TItem>();
        item->Init(*node);
        item->SetData(data, index);
        return item;
    }

    template <class TItem>
    std::unique_ptr<TItem> CreateItem(const typename TItem::Data& data, Node* parent, int index = 0) {
        return CreateItemWithSpecialName<TItem>(data, parent, TypeName<TItem>(), index);
    }

    /// Replaces the parent's children of this kind by new items.
    template <class TItem, class DataList>
    Items<TItem> CreateItemList(const DataList& dataList, Node& parent) {
        for (const auto& child : parent.Children()) {
            if (child->Name.starts_with(TypeName<TItem>())) child->DestroyAtFrameEnd();
        }
        Items<TItem> items;
        RefreshItemList(dataList, items, &parent);
        return items;
    }

private:
    std::unique_ptr<UIPanelBase> CreatePanel(const std::string& name);
    const Node* FindPanelTemplate(const std::string& name);
    Handle<Node> InstantiateItem(const std::string& name, Node* parent) const;
    bool TryOpen(UIPanelBase& panel, bool useAnim, const Args& args);
    void TakeOffLists(UIPanelBase& panel);

    std::map<std::string, const Node*> _uiObjDict;
    /// A name whose creation failed keeps an empty entry, and is not tried again.
    std::map<std::string, std::unique_ptr<UIPanelBase>> _panelNameDict;
    std::vector<UIPanelBase*> _openPanelList;
    std::optional<UILayerManager> _layerManager;
    Handle<Node> _rootGo;
};
