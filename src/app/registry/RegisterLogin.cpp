/*
 * Registers the login, server choice and role creation screens, plus the player and server items
 * as components.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "net/login/UICreateRolePanel.h"
#include "net/login/UILoginPanel.h"
#include "net/login/UIServerPanel.h"
#include "ui/PanelRegistry.h"

void RegisterLogin() {
    PanelRegistry::Add<UICreateRolePanel, UILoginPanel, UIServerPanel>();
    ComponentRegistry::Add<PlayerItem, ServerItem>();
}
