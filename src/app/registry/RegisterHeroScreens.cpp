/*
 * Registers the main screen and the level screens as panels, and their list items as components.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/hero/level/LevelItem.h"
#include "screens/hero/level/UIChapterSelectPanel.h"
#include "screens/hero/level/UILevelPanel.h"
#include "screens/hero/level/UILvUpPanel.h"
#include "screens/hero/level/UIQuickGuaJiPanel.h"
#include "screens/hero/level/UISeizeSettingPanel.h"
#include "screens/hero/main/UIMainPanel.h"
#include "ui/PanelRegistry.h"

void RegisterHeroScreens() {
    PanelRegistry::Add<UIMainPanel, UILevelPanel, UIChapterSelectPanel, UIQuickGuaJiPanel, UILvUpPanel,
                       UISeizeSettingPanel>();
    // ChapterItem, SeizeItem and SeizeHintItem have no header of their own name above; they come
    // with the other includes.
    ComponentRegistry::Add<LevelItem, ChapterItem, SeizeItem, SeizeHintItem>();
}
