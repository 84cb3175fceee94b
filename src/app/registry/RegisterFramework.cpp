#include "app/registry/Registry.h"
#include "data/progress/RedPoint.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/CameraHandle.h"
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
#include "framework/LanguageWidgets.h"
#include "ui/PanelRegistry.h"
#include "ui/base/UIElemCollector.h"
#include "ui/overlays/UIClickPanel.h"
#include "ui/overlays/UIGuidePanel.h"
#include "ui/overlays/UIMaskPanel.h"
#include "ui/overlays/UISystemSmallTipPanel.h"
#include "ui/popups/UIEnterPanel.h"
#include "ui/widgets/UIMutualExclusion.h"

void RegisterFramework() {
    // Screens
    PanelRegistry::Add<UIClickPanel, UIEnterPanel, UIGuidePanel, UIMaskPanel, UISystemSmallTipPanel>();

    // Components
    ComponentRegistry::Add<LanguageImage, LanguageText, RedPoint>();
    ComponentRegistry::Add<SystemSmallTipItem, UIElemCollector, UIMutualExclusion>();

    // Camera and effects
    ComponentRegistry::Add<AlphaLoop, CameraHandle, Rotate, UIGreyEffect>();
    ComponentRegistry::Add<SpriteRenderDissolveHelper, StoryBgDissolveHelper, UIDissolveHelper>();
    ComponentRegistry::Add<SpriteRendererScanLightHelper, UIScanLightHelper, UIWaveY>();
    ComponentRegistry::Add<ReplaceShaderInnerTime, UpdateMatCustomTime>();
}
