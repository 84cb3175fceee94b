/*
 * Sends each message to the channels in one shared table. The Active functions go through
 * Activate, which creates a channel, changes its level or drops it, and BasicLog walks whatever
 * the table holds at that moment. The overlay's root node is tied to the same table, so its
 * destruction reaches the channels as well.
 */
#include "framework/AdvDebug.h"

#include <map>
#include <memory>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "framework/log/AdvDebugChannel.h"
#include "framework/log/ScreenOutput.h"
#include "framework/log/TextOutputs.h"

namespace {

// The map is ordered by kind, so a message reaches the console before the file and the file before
// the screen.
struct Channels : Singleton<Channels> {
    std::map<AdvDebug::OutputChannel, AdvDebugChannel> allDebugChannel;
    Handle<Node> _advDebugRootGo;
};

// Sits on the root node to learn of its destruction. It calls Free on the channels but leaves them
// in the table.
class FreesChannels : public Component {
    void OnDestroy() override {
        for (auto& [kind, channel] : Channels::Instance().allDebugChannel) channel.Free();
    }
};

// Takes a factory rather than a finished output, so that a call for a channel that is already
// active changes its level without building a second output.
template <class MakeOutput>
void Activate(AdvDebug::OutputChannel kind, bool active, AdvDebug::LogLevel minLogLevel, MakeOutput makeOutput) {
    auto& channels = Channels::Instance().allDebugChannel;
    if (!active) {
        // Without this, an overlay that is switched off would stay on the screen for good.
        if (auto dropped = channels.extract(kind)) dropped.mapped().Free();
        return;
    }
    // The check comes first because makeOutput() would run as an argument before try_emplace could
    // find the kind present.
    if (!channels.contains(kind)) channels.try_emplace(kind, makeOutput());
    channels.at(kind).SetLogLevel(minLogLevel);
}

}  // namespace

void AdvDebug::Init() { ActiveConsoleOutput(true, LogLevel::Verbose); }

void AdvDebug::Verbose(std::string_view message, std::string_view tag) { BasicLog(LogLevel::Verbose, tag, message); }
void AdvDebug::Log(std::string_view message, std::string_view tag) { BasicLog(LogLevel::Log, tag, message); }
void AdvDebug::Warning(std::string_view message, std::string_view tag) { BasicLog(LogLevel::Warning, tag, message); }
void AdvDebug::Error(std::string_view message, std::string_view tag) { BasicLog(LogLevel::Error, tag, message); }
void AdvDebug::Critical(std::string_view message, std::string_view tag) { BasicLog(LogLevel::Critical, tag, message); }

void AdvDebug::BasicLog(LogLevel level, std::string_view tag, std::string_view message) {
    Channels* channels = Channels::GetInstance();
    // Without an instance there are no channels, and the message is dropped.
    if (!channels) return;
    for (auto& [kind, channel] : channels->allDebugChannel) channel.Output(level, tag, message);
}

void AdvDebug::ActiveConsoleOutput(bool active, LogLevel minLogLevel) {
    Activate(OutputChannel::Console, active, minLogLevel, [] { return std::make_unique<ConsoleOutput>(); });
}

void AdvDebug::ActiveFileOutput(bool active, LogLevel minLogLevel, const std::string& filePath) {
    Activate(OutputChannel::File, active, minLogLevel, [&] { return std::make_unique<FileOutput>(filePath); });
}

void AdvDebug::ActiveScreenOutput(bool active, LogLevel minLogLevel, int maxLineCount, int screenX, int screenY,
                                  int width, int height) {
    // The given point is the top-left corner, with y growing upward: (100, 1900) at 400 by 200 has
    // its centre at (300, 1800).
    const Vec2 centre(screenX + width / 2, screenY - height / 2);
    Activate(OutputChannel::Screen, active, minLogLevel,
             [&] { return std::make_unique<ScreenOutput>(maxLineCount, centre, Vec2(width, height)); });
}

Node& AdvDebug::AdvDebugRootGo() {
    Handle<Node>& root = Channels::Instance()._advDebugRootGo;
    // The handle is tested rather than a flag, so a root that has been destroyed is made anew on
    // the next call.
    if (!root) {
        root = Node::Create("_AdvDebug");
        root->AddComponent<FreesChannels>();
    }
    return *root;
}
