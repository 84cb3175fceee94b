#pragma once

#include "engine/core/Routine.h"
#include "framework/MonoSingleton.h"

class UIClickPanel;

/// Takes the client from the loading screen to the login screen, and from then on ticks the screens and the battle.
class AppEntry : public MonoSingleton<AppEntry> {
public:
    /// Registers all classes and loads the start scene, in which the entry object wakes.
    static void Launch();

    /// Runs the start-up; only the first call does anything.
    void Init();

private:
    void OnAwake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void InitEssentialRes();
    void StartLoadAsset() { StartRoutine(LoadAssets()); }
    void StartLoadRecord() { StartRoutine(LoadRecord()); }
    Routine LoadAssets();
    Routine LoadRecord();
    void StartAppLogic();

    bool _hasStarted = false;
    bool _isInit = false;
    Handle<UIClickPanel> _clickPanel;
};
