/*
 * Registers the service screens, among them the bag, shop, mail, quests, sign-in, notices and
 * settings. Full screens go to PanelRegistry, and the items and reusable parts go to
 * ComponentRegistry.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/service/agreement/UIActivityPanel.h"
#include "screens/service/agreement/UIAgreePanel.h"
#include "screens/service/bag/UIBagPanel.h"
#include "screens/service/chat/ChatPanel.h"
#include "screens/service/mail/UIMailMessagePanel.h"
#include "screens/service/mail/UIMailPanel.h"
#include "screens/service/notice/UINoticePanel.h"
#include "screens/service/quests/UI7DayQuestPanel.h"
#include "screens/service/quests/UIDayQuestPanel.h"
#include "screens/service/quests/UIProgressRewardPanel.h"
#include "screens/service/settings/UIRewardCodePanel.h"
#include "screens/service/settings/UISettingPanel.h"
#include "screens/service/shop/GoodsItem.h"
#include "screens/service/shop/TabItem.h"
#include "screens/service/shop/UIGoodsPanel.h"
#include "screens/service/shop/UIPayPanel.h"
#include "screens/service/shop/UIShopPanel.h"
#include "screens/service/signin/UISignInPanel.h"
#include "screens/service/tips/UIItemInfoWithCountOperate.h"
#include "screens/service/tips/UIItemTipsPanel.h"
#include "ui/PanelRegistry.h"

void RegisterServiceScreens() {
    // Screens
    PanelRegistry::Add<UIBagPanel, UIShopPanel, UIGoodsPanel, UIPayPanel, UIMailMessagePanel, UIMailPanel>();
    PanelRegistry::Add<UIDayQuestPanel, UI7DayQuestPanel, UIProgressRewardPanel, UISignInPanel>();
    PanelRegistry::Add<UINoticePanel, UISettingPanel, UIRewardCodePanel>();
    // Item tips are split in two: the panel is registered here, the parts that show an item's
    // details are components further down.
    PanelRegistry::Add<UIAgreePanel, UIActivityPanel, UIItemTipsPanel>();

    // Components
    ComponentRegistry::Add<ShowBagItem, TabItem, GoodsItem, PayItem, MailItem>();
    // ChatPanel is registered as a component in spite of its name, so PanelRegistry gets no entry
    // for it here.
    ComponentRegistry::Add<DayQuestItem, RewardProgressItem, SignInItem, ChatPanel, ChatContentItem>();
    // The plain item info and the one with a count control are separate types with separate
    // entries.
    ComponentRegistry::Add<UIItemTipOpBtnGroup, UIItemInfo, UIItemInfoWithCountOperate>();
}
