/*
 * Creates panels on first use, keeps them for reuse after closing, and tracks which are open. One
 * name, the class's type name, links the template, the PanelRegistry factory and the cached panel.
 * OpenPanel puts the panel on the lists, runs its opening and then gives it focus; ClosePanel
 * undoes this. Init must run before anything is opened, as the layer manager does not exist until
 * then.
 */
#include "ui/UIManager.h"

#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/Lists.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "framework/AdvDebug.h"
#include "ui/PanelRegistry.h"
#include "ui/overlays/UIGuidePanel.h"

void UIManager::Init() {
    if (!_rootGo) _rootGo = Scene::Find("UIManager");
    _layerManager.emplace(*_rootGo);
}

void UIManager::PushUIRes(const std::vector<const Node*>& templates) {
    for (const Node* uiTemplate : templates) {
        if (uiTemplate) _uiObjDict[uiTemplate->Name] = uiTemplate;
    }
}

Handle<UIPanelBase> UIManager::OpenPanel(const std::string& name, bool useAnim, E_PanelLayer layer, const Args& args) {
    const auto [entry, isNew] = _panelNameDict.try_emplace(name);
    // The entry exists before the panel does, so a setup hook that opens the same name gets an
    // empty handle instead of a second copy.
    if (isNew) entry->second = CreatePanel(name);
    UIPanelBase* panel = entry->second.get();
    if (!panel || Contains(_openPanelList, panel)) return panel;

    // Listed before Open runs, so that the panel's own hooks already find it open.
    _openPanelList.push_back(panel);
    _layerManager.value().PushPanel(*panel, layer);
    if (!TryOpen(*panel, useAnim, args)) {
        // Removal from the layers also hands the focus back to the panel below.
        panel->Abandon();
        TakeOffLists(*panel);
        return nullptr;
    }
    // Opening hooks may have opened or closed panels, and a panel may have been placed beneath one
    // that stays in front, so the top is looked up afresh.
    if (_layerManager->TopFocusPanel() == panel) panel->Focus();
    UIGuidePanel::ResumeStepWaitingFor(name);
    return panel;
}

// The old panel loses focus before TakeOffLists gives it to the next. With animation the callback
// is left to Close; without it, the callback runs here, after the lists are up to date.
void UIManager::ClosePanel(UIPanelBase* panel, bool useAnim, Action callback) {
    if (!panel) {
        if (callback) callback();
        return;
    }
    if (panel->IsFocus) panel->LostFocus();
    // A failing Close is contained here, so the panel still leaves the lists.
    Guard("closing a screen", [&] { panel->Close(useAnim, callback); });
    TakeOffLists(*panel);
    if (!useAnim && callback) callback();
}

void UIManager::CloseAllPanel() {
    // Iterates over a copy because ClosePanel erases from the list; the Contains test skips panels
    // that an earlier close has taken along.
    for (UIPanelBase* panel : std::vector(_openPanelList)) {
        if (panel->Type != E_PanelType::Forever && Contains(_openPanelList, panel)) ClosePanel(panel, false);
    }
}

void UIManager::BringToFront(UIPanelBase& panel) {
    // A closed panel is ignored, since the layer manager would otherwise put it on a layer.
    if (Contains(_openPanelList, &panel)) _layerManager.value().BringToFront(panel);
}

void UIManager::DestroyPanel(UIPanelBase& panel) {
    TakeOffLists(panel);
    panel.GetNode().Destroy();
    // Comes last: this entry owns the panel, and the reference is dead afterwards. With the name
    // gone, the next OpenPanel creates it anew.
    std::erase_if(_panelNameDict, [&](const auto& entry) { return entry.second.get() == &panel; });
}

Handle<UIPanelBase> UIManager::GetPanel(const std::string& name) const {
    const auto entry = _panelNameDict.find(name);
    // Closed panels stay in the dictionary, so being found there is not enough.
    return entry != _panelNameDict.end() && Contains(_openPanelList, entry->second.get()) ? entry->second.get() : nullptr;
}

void UIManager::Update(int deltaMs) {
    // Works on a copy of handles, as a tick may open, close or destroy panels.
    for (const Handle<UIPanelBase>& panel : OpenPanels()) {
        if (panel) Guard("a screen's tick", [&] { panel->Update(deltaMs); });
    }
}

std::unique_ptr<UIPanelBase> UIManager::CreatePanel(const std::string& name) {
    const Node* panelTemplate = FindPanelTemplate(name);
    if (!panelTemplate) return nullptr;
    const PanelRegistry::Factory factory = PanelRegistry::Instance().Factories.GetOr(name);
    if (!factory) {
        ReportFault("no screen class " + name);
        return nullptr;
    }

    std::unique_ptr<UIPanelBase> panel = factory();
    const Handle<Node> root = panelTemplate->Clone(_rootGo);
    if (Guard("setting " + name + " up", [&] { panel->Init(*root); })) return panel;
    // The clone is already in the scene and would stay there without its panel.
    root->Destroy();
    return nullptr;
}

const Node* UIManager::FindPanelTemplate(const std::string& name) {
    if (const auto found = _uiObjDict.find(name); found != _uiObjDict.end()) return found->second;
    AdvDebug::Warning("界面资源不存在:" + name + "， 尝试从Resources中加载");
    // A panel named Foo is loaded from Foo/Foo and remembered. Item templates have no such
    // fallback and must come through PushUIRes.
    if (const Node* loaded = Templates::Load(name + "/" + name)) return _uiObjDict[name] = loaded;
    AdvDebug::Error("Resources中界面资源不存在:" + name);
    return nullptr;
}

Handle<Node> UIManager::InstantiateItem(const std::string& name, Node* parent) const {
    if (const auto found = _uiObjDict.find(name); found != _uiObjDict.end()) return found->second->Clone(parent);
    ReportFault("no item template " + name);
    return nullptr;
}

bool UIManager::TryOpen(UIPanelBase& panel, bool useAnim, const Args& args) {
    try {
        panel.Open(useAnim, args);
        return true;
    } catch (const MissingArgument& missing) {
        Console::Error("{} stays closed: {}", panel.GetNode().Name, missing.what());
    } catch (const std::exception& error) {
        ReportFault("opening " + panel.GetNode().Name, error);
    }
    return false;
}

void UIManager::TakeOffLists(UIPanelBase& panel) {
    _layerManager.value().RemovePanel(panel);
    std::erase(_openPanelList, &panel);
}
