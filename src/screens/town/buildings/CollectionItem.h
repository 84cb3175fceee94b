#pragma once

#include <memory>

#include "data/town/BuildData.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// The store of a building that produces by itself: its pace, how full it is, and when it will be full.
class CollectionItem : public Component {
public:
    void Describe(Fields& field) override;
    /// Without a record the meter is blank.
    void Init(std::shared_ptr<BuildData> data);
    void SetBtnInteractable(bool value) const;

private:
    void Awake() override;
    void Update() override;
    void OnClickGet() const;

    Handle<Label> _speedText, _progressText, _endTimeText;
    Handle<Image> _progressImage;
    Handle<Button> _getBtn;
    std::shared_ptr<BuildData> _data;
};
