#pragma once

#include "engine/scene/Component.h"

/// Asks the server for the town when it shows while an unlocked building is still unknown.
class BuildingRoot : public Component {
private:
    void OnEnable() override;
};
