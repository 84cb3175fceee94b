#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "ui/base/WidgetTable.h"

class UIAction;
struct PointerEvent;

/// A UI object bound to one copy of a template, whose widgets it finds by name.
/// The Get lookups report a missing widget as a fault and give an empty handle; the Find lookups stay quiet.
class UIBase : public Object {
public:
    using PointerListener = std::function<void(const PointerEvent&)>;

    UIBase() = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    /// Binds the object and runs GetUIComponents, AddUIListeners and OnInit, in this order.
    void Init(Node& root);
    virtual void Update(int /*deltaMs*/) {}

    Node& GetNode() const { return *_go; }

    Handle<Node> FindUIObject(std::string_view name) const { return _uiDict.First(name); }
    Handle<Node> GetUIObject(std::string_view name) const;
    std::vector<Handle<Node>> GetUIObjects(std::string_view name) const { return _uiDict.All(name); }

    template <class T>
    Handle<T> FindUI(std::string_view name) const {
        const Handle<Node> node = FindUIObject(name);
        return node ? node->GetComponent<T>() : nullptr;
    }

    template <class T>
    Handle<T> GetUI(std::string_view name) const {
        const Handle<T> widget = FindUI<T>(name);
        if (!widget) ReportMissing(name);
        return widget;
    }

    /// One entry for each node of that name; it is empty where the node has no T.
    template <class T>
    std::vector<Handle<T>> GetUIList(std::string_view name) const {
        std::vector<Handle<T>> widgets;
        for (const Handle<Node>& node : GetUIObjects(name)) widgets.push_back(node ? node->GetComponent<T>() : nullptr);
        return widgets;
    }

protected:
    virtual void OnInit() {}
    virtual void GetUIComponents() {}
    virtual void AddUIListeners() {}

    // Shorthands for widgets that are not worth a field.
    void OnClick(std::string_view button, Action action);
    template <class Self>
    void OnClick(std::string_view button, void (Self::*method)()) {
        OnClick(button, std::bind_front(method, static_cast<Self*>(this)));
    }
    void SetText(std::string_view label, std::string text) const;
    void SetSprite(std::string_view image, std::string_view spritePath) const;
    void Show(std::string_view widget, bool shown) const;

    /// A widget given by name, or by its UIAction.
    struct ActionSource {
        ActionSource(const char* name) : Name(name) {}
        ActionSource(Handle<UIAction> action) : Action(action) {}

        std::string_view Name;
        Handle<UIAction> Action;
    };

    /// Adds the component to the widget when it has none.
    Handle<UIAction> GetUIAction(ActionSource widget) const;
    void AddPointClick(ActionSource widget, PointerListener handler);
    void AddPointClickDown(ActionSource widget, PointerListener handler);
    void AddPointClickUP(ActionSource widget, PointerListener handler);
    void AddDrag(ActionSource widget, PointerListener handler);
    void AddBeginDrag(ActionSource widget, PointerListener handler);
    void AddEndDrag(ActionSource widget, PointerListener handler);
    void AddScrollListen(ActionSource widget, PointerListener handler);
    void AddOnPointerEnterListen(ActionSource widget, PointerListener handler);
    void AddOnPointerExitListen(ActionSource widget, PointerListener handler);
    void AddOnSelectListen(ActionSource widget, PointerListener handler);
    void AddUpdateSelectListen(ActionSource widget, PointerListener handler);
    void AddOnDeSelectListen(ActionSource widget, PointerListener handler);

private:
    void ReportMissing(std::string_view name) const;

    Handle<Node> _go;
    WidgetTable _uiDict;
};
