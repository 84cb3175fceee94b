#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
struct EggData;

/// One nest of the hatchery: free, hatching with a countdown, or ready to collect.
class EggSlot : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { RefreshCountdown(); }
    void RefreshGirlEgg();
    void RefreshCountdown() const;
    void OnClickAdd() const;
    void OnClickSpeed() const;
    void OnClickCancel() const;
    void OnClickGet() const;

    int _slot = 0;
    Handle<Node> _nullRoot, _normalRoot;
    Handle<Label> _timeText;
    Handle<Image> _eggImage;
    Handle<Button> _speedButton, _cancelButton, _getButton, _addButton;
    /// Null while the nest is free, and then only the add button shows.
    std::shared_ptr<EggData> _data;
};
