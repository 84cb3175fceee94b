#include "drive/SimulatedGame.h"

#include <cmath>
#include <csignal>
#include <ctime>

#include "app/AppEntry.h"
#include "app/Settings.h"
#include "drive/ReplySpoiler.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/host/Browser.h"
#include "engine/host/Window.h"
#include "engine/io/Credentials.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "ui/UIManager.h"

namespace {

/// A Monday morning in China, which is where simulated runs take place.
constexpr double FirstUnixTime = 1767578400;
constexpr const char* TimeZone = "CST-8";

}  // namespace

// Members are destroyed in reverse order: the renderer goes before its window, and both before the
// engine.
struct SimulatedGame::Client {
    Engine Runtime;
    std::optional<Window> Surface;
    std::optional<Renderer> Painter;
};

SimulatedGame::SimulatedGame(Options options) : _options(std::move(options)), _faultsBefore(FaultCount()) {
    // Otherwise, writing to a connection that the other side has closed would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    if (_options.DataFolder.empty()) _options.DataFolder = _scratch.Path;

    auto startTime = static_cast<double>(std::time(nullptr));
    if (_options.SettingsFile.empty()) {
        setenv("TZ", TimeZone, true);
        tzset();
        _options.SettingsFile = _standin.emplace(_options.DataFolder / "standin", _options.Veteran).SettingsFile;
        startTime = ParseNumber<double>(ReadWholeFile(ClockFile()).value_or("")).value_or(FirstUnixTime);
    }
    Start(startTime);
}

SimulatedGame::~SimulatedGame() {
    // A later run on the same data goes on from here, so that the server never sees time run backwards.
    if (_standin) WriteFileAtomically(ClockFile(), ToText(Clock::UnixTime()));
}

void SimulatedGame::AwaitReplies() {
    for (Http& http = Http::Instance(); http.IsBusy(); http.Poll()) http.Wait(100);
}

void SimulatedGame::Step() {
    AwaitReplies();
    _client->Runtime.RunFrame(FrameSeconds);
    ++_frames;
    for (const Handle<UIPanelBase>& panel : UIManager::Instance().OpenPanels())
        _shownScreens.insert(panel->GetNode().Name);
    // Measured against the count at construction, so after one fault each further Step throws,
    // even after a restart.
    if (FaultCount() > _faultsBefore) throw std::runtime_error("the client reported a fault (see its log)");
}

void SimulatedGame::Run(double seconds) {
    // Rounds to whole frames: 0.3 seconds are 18, and 0.005 seconds are none.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) Step();
}

bool SimulatedGame::RunUntil(const std::function<bool()>& condition, double patienceSeconds) {
    // The condition is tested before the time, so it is asked once even with no patience, and
    // again after the last step.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= patienceSeconds) return false;
        Step();
    }
    return true;
}

void SimulatedGame::Restart(double secondsAway) {
    const double then = Clock::UnixTime() + secondsAway;
    // Start alone would build the new client before letting go of the old one, and two engines
    // would be alive at once.
    _client.reset();
    Start(then);
}

Renderer& SimulatedGame::GetRenderer() {
    if (!_client->Painter) {
        _client->Surface.emplace("drive", _options.Width, _options.Height, Window::Kind::Offscreen);
        _client->Painter.emplace();
    }
    return *_client->Painter;
}

// Launch comes last, since the app starts on the clock, seed, screen size and stores set here.
// Each restart seeds the random numbers alike.
void SimulatedGame::Start(double unixTime) {
    _client = std::make_unique<Client>();
    Clock::Instance().Simulate(unixTime);
    Random::Seed(_options.Seed);
    Screen::Resize(_options.Width, _options.Height);
    Settings::Instance().Load(_options.SettingsFile);
    Preferences::Instance().Open(_options.DataFolder);
    Credentials::Instance().Open(_options.DataFolder, Credentials::Storage::FileOnly);
    Browser::Instance().Launcher = "true";
    ReplySpoiler::Instance();
    AppEntry::Launch();
}
