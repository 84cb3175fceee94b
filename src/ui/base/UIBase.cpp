/*
 * Binds a UI object to its node tree and gives subclasses shorthands that reach widgets by name.
 * Init fills the name table first, and the lookups and listener methods then depend on it. A
 * widget that cannot be found is reported and the request skipped, so one gap in a template does
 * not stop the rest of the setup.
 */
#include "ui/base/UIBase.h"

#include <fmt/core.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/base/UIElemCollector.h"
#include "ui/widgets/UIAction.h"

void UIBase::Init(Node& root) {
    _go = &root;
    const auto collector = root.GetComponent<UIElemCollector>();
    // A collector on the root supplies its cached table, which spares another walk of the tree.
    // The object keeps its own copy, so a later ForceRebuild on the collector does not refresh it.
    _uiDict = collector ? collector->AllElements() : WidgetTable(root);
    // The hooks come after the table because they look widgets up in it.
    GetUIComponents();
    AddUIListeners();
    OnInit();
}

// When several nodes share the name, the first is taken.
Handle<Node> UIBase::GetUIObject(std::string_view name) const {
    const Handle<Node> node = FindUIObject(name);
    if (!node) ReportMissing(name);
    return node;
}

void UIBase::OnClick(std::string_view button, Action action) {
    if (const auto widget = GetUI<Button>(button)) widget->OnClick.Add(this, std::move(action));
}

void UIBase::SetText(std::string_view label, std::string text) const {
    if (const auto widget = GetUI<Label>(label)) widget->Text = std::move(text);
}

void UIBase::SetSprite(std::string_view image, std::string_view spritePath) const {
    // Sets Picture, whereas UIHandle::LoadSprite sets OverridePicture. The result of the load is
    // assigned without a check or a log line.
    if (const auto widget = GetUI<Image>(image)) widget->Picture = Sprite::Load(spritePath);
}

// Needs just the node, so it works for a widget of whatever kind.
void UIBase::Show(std::string_view widget, bool shown) const {
    if (const Handle<Node> node = GetUIObject(widget)) node->SetActive(shown);
}

Handle<UIAction> UIBase::GetUIAction(ActionSource widget) const {
    // A given UIAction wins, and no name is looked up.
    if (widget.Action) return widget.Action;
    const Handle<Node> node = GetUIObject(widget.Name);
    return node ? node->GetOrAddComponent<UIAction>() : nullptr;
}

// This and the Add methods below share one pattern: find or add the widget's UIAction, then
// register the handler on it with this object. If the widget is missing, the handler is dropped
// after the report.
void UIBase::AddPointClick(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddPointClick(this, handler);
}

void UIBase::AddPointClickDown(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddPointClickDown(this, handler);
}

void UIBase::AddPointClickUP(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddPointClickUP(this, handler);
}

// Dragging, its start and its end are registered separately. Passing the handle from GetUIAction
// to each saves repeating the lookup by name.
void UIBase::AddDrag(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddDrag(this, handler);
}

void UIBase::AddBeginDrag(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddBeginDrag(this, handler);
}

void UIBase::AddEndDrag(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddEndDrag(this, handler);
}

void UIBase::AddScrollListen(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddScrollListen(this, handler);
}

// Enter and exit are independent, so an effect started on enter needs its own exit handler to end
// it.
void UIBase::AddOnPointerEnterListen(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddOnPointerEnterListen(this, handler);
}

void UIBase::AddOnPointerExitListen(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddOnPointerExitListen(this, handler);
}

void UIBase::AddOnSelectListen(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddOnSelectListen(this, handler);
}

void UIBase::AddUpdateSelectListen(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddUpdateSelectListen(this, handler);
}

void UIBase::AddOnDeSelectListen(ActionSource widget, PointerListener handler) {
    if (const auto action = GetUIAction(widget)) action->AddOnDeSelectListen(this, handler);
}

// One message covers both cases because FindUI returns the same empty handle for a missing node
// and a missing component. It reads the node's name, so Init must have bound the object.
void UIBase::ReportMissing(std::string_view name) const {
    ReportFault(fmt::format("{} lacks the widget {}, or it is of another kind", GetNode().Name, name));
}
