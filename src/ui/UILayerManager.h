#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/base/UIPanelBase.h"

/// Stacks the open screens on the three layers and hands the focus about.
class UILayerManager {
public:
    explicit UILayerManager(Node& root);

    void PushPanel(UIPanelBase& panel, E_PanelLayer layer);
    void RemovePanel(UIPanelBase& panel);
    /// Puts an open screen above the others of its layer, as if it had been opened last, and hands the focus on.
    void BringToFront(UIPanelBase& panel);

    /// The topmost Normal screen.
    UIPanelBase* TopFocusPanel() const;
    UIPanelBase* TopPanel() const;
    Handle<Node> CreateLayer(std::string name) const;

private:
    struct Layer {
        Handle<Node> Root;
        std::vector<UIPanelBase*> Panels;
    };

    std::vector<UIPanelBase*> TopDown() const;
    /// Above the screens of the layer, but beneath those that stay in front unless it is one. True when beneath.
    bool Place(UIPanelBase& panel, E_PanelLayer layer);

    Handle<Node> _layerParent;
    std::array<Layer, 3> _layers;
};
