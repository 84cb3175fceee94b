#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/service/mail/UIMailMessagePanel.h"
#include "screens/service/mail/UIMailPanel.h"
#include "ui/PanelRegistry.h"

void RegisterServiceScreens() {
    // Screens
    PanelRegistry::Add<UIMailMessagePanel, UIMailPanel>();

    // Components
    ComponentRegistry::Add<MailItem>();
}
