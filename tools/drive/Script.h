#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/Finger.h"
#include "drive/Monkey.h"

/// Plays the lines of a journey (docs/journeys.md). A line that fails throws, naming itself and the open screens.
class Script {
public:
    /// A line that timed out after the run's numbered request was spoiled: the journey ends there.
    struct Abandoned : std::runtime_error {
        using runtime_error::runtime_error;
    };

    explicit Script(SimulatedGame& game, uint64_t monkeySeed = 1)
        : _game(game), _finger(game), _monkey(game, monkeySeed) {}

    void RunFile(const std::filesystem::path& file);
    /// `file` names the text in messages, and its folder is where `include` looks.
    void Run(std::string_view text, const std::filesystem::path& file = "script");

private:
    /// What is left of a line, read word by word.
    class Line;

    void Execute(Line line, double patience, const std::filesystem::path& folder);
    /// Runs the game until the condition holds, for that long at most, or for less once a request has been spoiled.
    bool Await(const std::function<bool()>& condition, double patience);
    Vec2 AwaitPressable(const std::string& path, double patience, Vec2 offset = {});
    void AwaitShown(const std::string& path, const std::string& text, bool shown, double patience);
    void Reveal(const std::string& path, double patience);
    /// Waits until every control of the screens in front is within reach, and names those screens.
    void CheckControls(double patience);
    /// Waits until both widgets show and keep still, and throws if one lies over the other.
    void CheckApart(const std::string& path, const std::string& otherPath, double patience);
    /// Throws, naming them, unless every registered screen has shown.
    void CheckToured() const;
    void Open(const std::string& screen);
    void Shoot(const std::filesystem::path& file);
    void PrintStats();

    SimulatedGame& _game;
    Finger _finger;
    Monkey _monkey;
};
