#pragma once

#include <string>

#include "app/registry/Registry.h"
#include "data/config/CfgManager.h"
#include "drive/Widgets.h"
#include "framework/PoolManager.h"
#include "net/FakeServer.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "support/EngineTest.h"
#include "ui/PanelRegistry.h"
#include "ui/UIManager.h"

// The client with its tables and screens and the token "T", but not started, against a server that the test plays.
class LinkTest : public EngineTest {
protected:
    LinkTest() {
        RegisterEverything();
        CfgManager::Instance().Init();
        Build(R"(<Canvas name="UIManager">
                   <Node name="Bottom" stretch="0"/> <Node name="Middle" stretch="0"/> <Node name="Top" stretch="0"/>
                 </Canvas>)");
        UIManager::Instance().Init();
        UIManager::Instance().PushUIRes(Templates::LoadAll("UI"));
        PoolManager::Push(Templates::LoadAll("Prefabs/Model"));
        for (const char* screen : {"UIMainPanel", "UILevelPanel", "UILvUpPanel"}) UseBlankScreen(screen);
        Sdk.Token = "T";
    }

    // For screens that would need a whole role to show, or make requests of their own.
    void UseBlankScreen(const std::string& screen) {
        PanelRegistry::Instance().Factories[screen] = [] { return std::make_unique<UIPanelBase>(); };
        UIManager::Instance().PushUIRes({Build("<CanvasGroup name='" + screen + "'/>")});
    }

    static bool IsOpen(const std::string& screen) { return UIManager::Instance().GetPanel(screen) != nullptr; }
    static bool Shows(const std::string& text) { return TextOf(Scene::Root()).find(text) != std::string::npos; }

    FakeServer Server;
    SDKManager& Sdk = SDKManager::Instance();
    GameClientManager& Game = GameClientManager::Instance();
};
