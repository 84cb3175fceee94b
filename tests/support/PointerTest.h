#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Text.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

/// Works widgets by real input, each step of which is followed by a frame, and notes the signals that they raise.
class PointerTest : public EngineTest {
protected:
    static Node& At(std::string_view name) { return *Scene::Find(name); }

    template <class T>
    static T& Get(std::string_view name) {
        return *At(name).GetComponent<T>();
    }

    /// The screen point at a share of a node's rectangle.
    static Vec2 On(std::string_view name, Vec2 share = Vec2(0.5f)) {
        return Camera::WorldToScreen(At(name).WorldRect().At(share));
    }

    void MoveTo(Vec2 point) { Do(&Input::MovePointer, point); }
    void Press(Vec2 point) { Do(&Input::Press, point); }
    void Release() { Do(&Input::Release, Input::Instance().PointerPosition()); }
    void Type(std::string text) { Do(&Input::Type, std::move(text)); }
    void Key(EditKey key) { Do(&Input::PressKey, key); }

    /// Down and up within one frame.
    void Tap(Vec2 point) {
        Input::Instance().Press(point);
        Release();
    }
    void Tap(std::string_view name) { Tap(On(name)); }

    /// Presses and moves over ten frames, and does not let go.
    void Pull(Vec2 from, Vec2 by) {
        Press(from);
        for (float tenths = 1; tenths <= 10; ++tenths) MoveTo(from + by * tenths / 10.0f);
    }

    /// Pulls, comes to rest and lets go.
    void Drag(Vec2 from, Vec2 by) {
        Pull(from, by);
        RunFor(0.5);
        Release();
    }

    void Wheel(Vec2 point, float notches) {
        MoveTo(point);
        Do(&Input::TurnWheel, Vec2(0, notches));
    }

    /// A listener that notes the word.
    auto Say(std::string word) {
        return [this, word] { _heard.push_back(word); };
    }

    /// Notes the signal under that word, followed by its value if it has one.
    template <class... Values>
    void Hear(Signal<Values...>& signal, const std::string& word) {
        signal.Add(nullptr, [this, word](Values... values) { _heard.push_back((word + ... + ToText(values))); });
    }

    /// What was noted since the last call.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

private:
    template <class Value>
    void Do(void (Input::*feed)(Value), Value value) {
        (Input::Instance().*feed)(std::move(value));
        Step();
    }

    std::vector<std::string> _heard;
};
