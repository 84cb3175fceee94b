#pragma once

#include "engine/scene/Component.h"

/// The root of a user interface. It keeps its node over the main camera's view, in front of the world, and scaled so
/// that the node's rectangle is the screen in design units.
class Canvas : public Component {
public:
    static constexpr int DefaultSortOrder = 1000;

protected:
    void OnEnable() override;

private:
    void LateUpdate() override { CoverView(); }
    void CoverView();
};
