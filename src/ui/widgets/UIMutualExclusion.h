#pragma once

#include "engine/scene/Fields.h"

/// Hides other nodes for as long as its own node is active.
class UIMutualExclusion : public Component {
public:
    void Describe(Fields& field) override { field("hides", UIList); }

    std::vector<Handle<Node>> UIList;

private:
    void OnEnable() override { ShowOthers(false); }
    void OnDisable() override { ShowOthers(true); }

    void ShowOthers(bool shown) const {
        for (const Handle<Node>& node : UIList) {
            if (node) node->SetActive(shown);
        }
    }
};
