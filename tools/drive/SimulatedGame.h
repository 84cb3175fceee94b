#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "drive/StandinProcess.h"
#include "drive/TemporaryFolder.h"

class Renderer;

/// The whole client without a window, on a simulated clock that stands still while a request is on the wire.
/// Only one may exist at a time.
class SimulatedGame {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct Options {
        std::filesystem::path SettingsFile;  ///< Without one, the game gets a stand-in server of its own.
        std::filesystem::path DataFolder;    ///< Without one, it is a fresh install.
        bool Veteran = false;
        uint64_t Seed = 1;
        int Width = 540, Height = 960;
    };

    explicit SimulatedGame(Options options);
    ~SimulatedGame();

    /// Throws once a fault has been reported.
    void Step();
    /// Lets the requests on the wire finish, which Step does first: a timed frame can so leave the server out.
    void AwaitReplies();
    void Run(double seconds);
    /// Steps until the condition holds; false if it still does not after that long.
    bool RunUntil(const std::function<bool()>& condition, double patienceSeconds);
    /// Ends the client and starts it again that much later; the server runs on.
    void Restart(double secondsAway = 0);
    /// The simulated time that the client has run, in seconds; time away across a restart does not count.
    double PlayedSeconds() const { return static_cast<double>(_frames) * FrameSeconds; }

    /// Opens an offscreen window on first use.
    Renderer& GetRenderer();
    const std::filesystem::path& SettingsFile() const { return _options.SettingsFile; }
    /// The screens that have been open at the end of a frame, over restarts too.
    const std::set<std::string>& ShownScreens() const { return _shownScreens; }

private:
    struct Client;

    void Start(double unixTime);
    std::filesystem::path ClockFile() const { return _options.DataFolder / "clock"; }

    Options _options;
    TemporaryFolder _scratch;
    std::optional<StandinProcess> _standin;
    std::unique_ptr<Client> _client;
    int _faultsBefore;
    long long _frames = 0;
    std::set<std::string> _shownScreens;
};
