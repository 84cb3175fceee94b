#pragma once

/// One run of the engine. Its end destroys the scene and every singleton, so the next one starts afresh.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    /// All of a frame but its drawing.
    void RunFrame(double elapsedSeconds);

    /// Asks the program's main loop to end.
    static void Quit();
    static bool IsQuitting();
};
