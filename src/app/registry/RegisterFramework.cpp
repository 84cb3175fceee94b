#include "app/registry/Registry.h"
#include "data/progress/RedPoint.h"
#include "engine/scene/ComponentRegistry.h"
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
}
