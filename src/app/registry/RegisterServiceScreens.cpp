#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/service/mail/UIMailMessagePanel.h"
#include "screens/service/mail/UIMailPanel.h"
#include "screens/service/notice/UINoticePanel.h"
#include "screens/service/settings/UIRewardCodePanel.h"
#include "screens/service/settings/UISettingPanel.h"
#include "screens/service/shop/TabItem.h"
#include "screens/service/signin/UISignInPanel.h"
#include "ui/PanelRegistry.h"

void RegisterServiceScreens() {
    // Screens
    PanelRegistry::Add<UIMailMessagePanel, UIMailPanel, UINoticePanel, UIRewardCodePanel, UISettingPanel,
                       UISignInPanel>();

    // Components
    ComponentRegistry::Add<MailItem, SignInItem, TabItem>();
}
