#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Keeps its node's label in the saved language.
class LanguageText : public Component {
public:
    std::string TextId;

    void Describe(Fields& field) override;
    void RefreshText();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Overrides its node's image with the saved language's version of the image's own sprite.
class LanguageImage : public Component {
public:
    /// Empty for an image without a sprite.
    std::string GetSpritePath() const;
    void RefreshImage();

private:
    void OnEnable() override;
    void OnDisable() override;
};
