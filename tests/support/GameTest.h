#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Script.h"
#include "drive/Widgets.h"
#include "support/TestFile.h"

/// The whole client against a stand-in, for tests that need more than a journey's lines.
class GameTest : public testing::Test {
protected:
    explicit GameTest(SimulatedGame::Options options = {}) : Game(std::move(options)) {}

    /// Journey lines; `include` looks in tests/journeys.
    void Play(std::string_view lines) { _script.Run(lines, TestFile("journeys/test")); }

    SimulatedGame Game;

private:
    Script _script{Game};
};
