/*
 * Keeps labels and images in step with the language setting. Both widgets refresh when enabled and
 * again on each LanguageChange event, and drop their listeners when disabled. A change made while
 * a widget is disabled is therefore picked up at its next enable.
 */
#include "framework/LanguageWidgets.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"
#include "ui/UIHandle.h"

void LanguageText::Describe(Fields& field) { field("textId", TextId); }

void LanguageText::RefreshText() {
    if (const auto label = GetComponent<Label>()) label->Text = TextHandle::GetText(TextId);
}

void LanguageText::OnEnable() {
    RefreshText();
    ActionManager::Instance().AddListener(EventKey::LanguageChange, this, &LanguageText::RefreshText);
}

void LanguageText::OnDisable() { ActionManager::Instance().RemoveListeners(this); }

std::string LanguageImage::GetSpritePath() const {
    // Indexed by the value of E_LanguageType, so the order must match that enum: value 2 gives
    // "tchinese". A value outside the list falls back to "none".
    constexpr std::array LanguageNames{"none", "schinese", "tchinese", "english"};
    const auto image = GetComponent<Image>();
    if (!image || !image->Picture) return "";
    const auto language = static_cast<int>(SaveData::Instance().Setting.LanguageType);
    return Format("Assets/GameAssets/Sprites/UILanguage/{0}/{1}.png", ElementOr(LanguageNames, language, "none"),
                  image->Picture->Name());
}

void LanguageImage::RefreshImage() {
    // That path names a file of the project; sprites load by resource path, without the root and the extension.
    const std::string resource = Replace(Replace(GetSpritePath(), "Assets/GameAssets/", ""), ".png", "");
    // For example, "Assets/GameAssets/Sprites/UILanguage/english/Title.png" has become
    // "Sprites/UILanguage/english/Title" here.
    UIHandle::LoadSprite(GetComponent<Image>(), resource);
}

void LanguageImage::OnEnable() {
    RefreshImage();
    ActionManager::Instance().AddListener(EventKey::LanguageChange, this, &LanguageImage::RefreshImage);
}

void LanguageImage::OnDisable() { ActionManager::Instance().RemoveListeners(this); }
