/*
 * Sets up the engine's singletons, drives one frame at a time and tears everything down at the
 * end. Within a frame, network results and input come first, then the scene's updates, routines
 * and tweens, and layout last.
 */
#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/anim/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/host/Input.h"
#include "engine/net/Http.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/Pointer.h"

namespace {

// Its mere existence is the quit flag, so DestroyAll also resets it for the next run.
struct QuitRequest : Singleton<QuitRequest> {};

}  // namespace

Engine::Engine() {
    // Made first and so destroyed last: other singletons and their threads use them to the end.
    MainThreadQueue::Instance();
    Scene::Instance();
    RegisterEngineComponents();
}

Engine::~Engine() {
    Scene::Root().DestroyChildren();
    Scene::Instance().EndFrame();
    Singletons::DestroyAll();
}

void Engine::RunFrame(double elapsedSeconds) {
    Clock& clock = Clock::Instance();
    Scene& scene = Scene::Instance();
    clock.BeginFrame(elapsedSeconds);

    // GetInstance creates nothing, so a run without HTTP skips the poll.
    if (Http* http = Http::GetInstance()) http->Poll();
    MainThreadQueue::Instance().Drain();
    Pointer::Instance().Update();

    while (clock.TakeFixedStep()) scene.FixedUpdate();
    scene.Update();
    Routines::Instance().Update();
    Tweens::Instance().Update();
    scene.LateUpdate();
    // Runs after everything that may move or resize nodes, so this frame's changes are laid out in
    // this frame.
    Layout::Instance().Flush();

    scene.EndFrame();
    Input::Instance().EndFrame();
}

void Engine::Quit() { QuitRequest::Instance(); }

bool Engine::IsQuitting() { return QuitRequest::GetInstance(); }
