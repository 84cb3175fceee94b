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

    Handle<Node> _layerParent;
    std::array<Layer, 3> _layers;
};
