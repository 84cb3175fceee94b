/*
 * Registers what the other areas build on: the overlays and popups, the general controls, shared
 * items, and the camera and effect components. Panels go to PanelRegistry and the rest to
 * ComponentRegistry. AppEntry is among the components, so the start scene depends on this
 * registration having run.
 */
#include "app/AppEntry.h"
#include "app/registry/Registry.h"
#include "data/progress/RedPoint.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/CameraHandle.h"
#include "framework/LanguageWidgets.h"
#include "framework/effects/AlphaLoop.h"
#include "framework/effects/ReplaceShaderInnerTime.h"
#include "framework/effects/Rotate.h"
#include "framework/effects/ScanLightHelper.h"
#include "framework/effects/SpriteRenderDissolveHelper.h"
#include "framework/effects/StoryBgDissolveHelper.h"
#include "framework/effects/UIDissolveHelper.h"
#include "framework/effects/UIGreyEffect.h"
#include "framework/effects/UIWaveY.h"
#include "framework/effects/UpdateMatCustomTime.h"
#include "ui/PanelRegistry.h"
#include "ui/base/UIElemCollector.h"
#include "ui/items/AttributeRows.h"
#include "ui/items/CoinCounters.h"
#include "ui/items/RewardItem.h"
#include "ui/items/UIIconItem.h"
#include "ui/overlays/UIClickPanel.h"
#include "ui/overlays/UIGuidePanel.h"
#include "ui/overlays/UILoadingPanel.h"
#include "ui/overlays/UIMaskPanel.h"
#include "ui/overlays/UISystemSmallTipPanel.h"
#include "ui/popups/UIEnterPanel.h"
#include "ui/popups/UIGetRewardPanel.h"
#include "ui/popups/UIItemPanel.h"
#include "ui/widgets/DropdownArrow.h"
#include "ui/widgets/FeatureMarkers.h"
#include "ui/widgets/LongClickButton.h"
#include "ui/widgets/SimpleClick.h"
#include "ui/widgets/SliderStepper.h"
#include "ui/widgets/SpecialScrollRect.h"
#include "ui/widgets/UIAction.h"
#include "ui/widgets/UIAudioButton.h"
#include "ui/widgets/UIButtonExtend.h"
#include "ui/widgets/UIMutualExclusion.h"
#include "ui/widgets/UIScrollRect.h"
#include "ui/widgets/UIToggleExtend.h"

// The start-up needs several of these screens early. AppEntry::Init pushes the templates of the
// loading, enter and small tip panels before the other screens load, and StartAppLogic opens the
// click panel.
void RegisterFramework() {
    // Screens
    PanelRegistry::Add<UIClickPanel, UIEnterPanel, UIGuidePanel, UILoadingPanel, UIMaskPanel, UISystemSmallTipPanel>();

    // Components
    ComponentRegistry::Add<LanguageImage, LanguageText, RedPoint>();
    ComponentRegistry::Add<SystemSmallTipItem, UIElemCollector, UIMutualExclusion>();

    // Controls
    ComponentRegistry::Add<UIAction, SimpleClick, LongClickButton, UIAudioButton, DropdownArrow, UnlockGo, LockGo>();
    // The plain button and the one with the alpha raycast test are separate types and are listed
    // separately. UIToggleText has no header of its own name above.
    ComponentRegistry::Add<UIButtonExtend, UIButtonExtendWithAlphaRaycastTest, UIToggleExtend, UIToggleText>();
    ComponentRegistry::Add<SliderStepper, SpecialScrollRect, UIScrollRect>();

    // Items and their popups
    PanelRegistry::Add<UIGetRewardPanel, UIItemPanel>();
    // EntryAttrItem, SimpleAttrChangeItem and SkillUpgradeItem are declared by headers with other
    // names, so look for them by type, not by file.
    ComponentRegistry::Add<RewardItem, SkillUpgradeItem, UIIconItem, EntryAttrItem, SimpleAttrChangeItem>();
    // Neither counter has a header of its own name.
    ComponentRegistry::Add<CoinItem, TopCoin>();

    // Camera and effects
    ComponentRegistry::Add<AlphaLoop, CameraHandle, Rotate, UIGreyEffect>();
    ComponentRegistry::Add<SpriteRenderDissolveHelper, StoryBgDissolveHelper, UIDissolveHelper>();
    // The two scan light helpers are distinct types, each with its own entry; no header above
    // bears either name.
    ComponentRegistry::Add<SpriteRendererScanLightHelper, UIScanLightHelper, UIWaveY>();
    ComponentRegistry::Add<ReplaceShaderInnerTime, UpdateMatCustomTime>();
    ComponentRegistry::Add<AppEntry, LoadingGroup, SystemSmallTipItem, UIElemCollector, UIMutualExclusion>();
}
