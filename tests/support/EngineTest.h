#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/templates/Templates.h"

/// A fresh engine for each test, with its log kept in `Log`. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Console::Redirect([this](Console::Level, std::string_view line) { Log.append(line) += '\n'; });
    }

    ~EngineTest() override {
        EXPECT_EQ(TakeFaults(), 0) << Log;
        Console::Redirect(nullptr);
    }

    void Step() { _engine.RunFrame(FrameSeconds); }
    void RunFor(double seconds) {
        for (auto frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
    }
    void StepBy(double seconds) { _engine.RunFrame(seconds); }

    /// A live tree from a template's text.
    static Handle<Node> Build(std::string_view xml, Node* parent = nullptr) {
        return Templates::Parse(xml, "test.xml")->Clone(parent);
    }

    /// How many faults were reported since the last call.
    int TakeFaults() { return FaultCount() - std::exchange(_faultsTaken, FaultCount()); }

    static constexpr double FrameSeconds = 0.02;
    std::string Log;

private:
    int _faultsTaken = FaultCount();
    Engine _engine;
};
