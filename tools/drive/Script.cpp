/*
 * Plays a journey against the simulated game: Run splits and numbers the lines, and Execute takes
 * the first word of each as a command for the finger, the monkey, the game or a check. Presses and
 * checks on named widgets wait through Await, which steps the game until a condition over the live
 * scene holds. A wait that runs out throws Timeout, which `maybe` swallows and Run otherwise
 * rewraps, as Abandoned once the numbered request has been answered. Lines share one game, so each
 * starts from the state that the line before it left.
 */
#include "drive/Script.h"

#include <cmath>

#include <fmt/core.h>

#include "drive/ReplySpoiler.h"
#include "drive/Stats.h"
#include "drive/Widgets.h"
#include "engine/core/Lists.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ScrollView.h"
#include "ui/PanelRegistry.h"
#include "ui/UIManager.h"

namespace {

// Counted in simulated seconds, frame by frame, so 120 is about 7200 steps however long the
// machine takes.
constexpr double Patience = 120;
constexpr double ShortPatience = 2;
// Once a request has been spoiled, the journey is only followed for as long as it still goes as written.
constexpr double SpoiledPatience = 10;

// A type of its own lets `maybe` forgive a wait that ran out and nothing else. Abandoned is not
// derived from it, and so passes through `maybe`.
struct Timeout : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Screen pixels that a widget may move from one frame to the next and still keep still, as some bob or sway for as
/// long as they show.
constexpr float StillDistance = 2;

// The distance is taken over both axes together: 1.5 pixels right and 1.5 down make about 2.1,
// which counts as moving.
bool KeptStill(Vec2 before, Vec2 now) { return glm::distance(before, now) <= StillDistance; }

// Both corners are compared, so a widget that grows around a fixed centre is not still either.
bool KeptStill(const Rect& before, const Rect& now) {
    return KeptStill(before.Min, now.Min) && KeptStill(before.Max, now.Max);
}

}  // namespace

// Holds only a view, so the string it was made from must outlive it. Copies are cheap and read on
// independently, which is how `within` and `maybe` pass on the remainder.
class Script::Line {
public:
    explicit Line(std::string_view text) : _rest(Trim(text)) {}

    std::string Rest() const { return std::string(_rest); }

    // Only a space ends a word, and the remainder is trimmed, so several spaces in a row count as
    // one. Without a space, the word is all that is left.
    std::string Word() {
        if (_rest.empty()) throw std::runtime_error("the line ends too early");
        const std::string word(_rest.substr(0, _rest.find(' ')));
        _rest = Trim(_rest.substr(word.size()));
        return word;
    }

    float Number() {
        const std::string word = Word();
        if (const auto number = ParseNumber<float>(word)) return *number;
        throw std::runtime_error(word + " is not a number");
    }

    ReplySpoiler::Fault Fault() {
        if (const auto fault = ReplySpoiler::FaultNamed(Word())) return *fault;
        throw std::runtime_error("a fault is refuse, drop, garble or delay");
    }

private:
    std::string_view _rest;
};

// An included file comes through here too, so a plain error gains one file and line prefix for
// each level of `include`.
void Script::RunFile(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    Run(*text, file);
}

void Script::Run(std::string_view text, const std::filesystem::path& file) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // place in the file.
        ++number;
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        try {
            Execute(Line(line), Patience, file.parent_path());
        } catch (const Abandoned&) {
            // The innermost Run has already named the line. Passing the error on untouched keeps
            // its type through the levels of `include`, where the handler below would make it a
            // plain runtime_error.
            throw;
        } catch (const std::exception& error) {
            // Only a wait that ran out may end the journey this way. Other errors, such as two
            // widgets that overlap, still count as failures after a spoiled reply.
            if (ReplySpoiler::ThisRun.IsAnswered && dynamic_cast<const Timeout*>(&error)) {
                throw Abandoned(fmt::format("{}:{}: {}\n  {}", file.string(), number, Trim(line), error.what()));
            }
            // The Run of the included file has listed the open screens already.
            const bool included = Trim(line).starts_with("include");
            throw std::runtime_error(fmt::format("{}:{}: {}\n  {}{}", file.string(), number, Trim(line), error.what(),
                                                 included ? "" : "\n  open screens: " + DescribeOpenScreens()));
        }
    }
}

void Script::Execute(Line line, double patience, const std::filesystem::path& folder) {
    const std::string verb = line.Word();
    if (verb == "tap") {
        const std::string path = line.Word();
        // Off the centre, for a shade whose middle lies under the popup that it belongs to.
        const Vec2 offset = line.Rest().empty() ? Vec2() : Vec2{line.Number(), line.Number()};
        return _finger.Tap(AwaitPressable(path, patience, offset));
    }
    if (verb == "reveal") return Reveal(line.Word(), patience);
    if (verb == "back") return _finger.Back();
    if (verb == "enter") return _finger.Enter();
    if (verb == "wait") return _game.Run(line.Number());
    if (verb == "monkey") return _monkey.Play(static_cast<int>(line.Number()));
    if (verb == "restart") return _game.Restart(line.Rest().empty() ? 0 : line.Number());
    if (verb == "open") return Open(line.Word());
    // The included lines get the full patience each, whatever `within` or `maybe` stands before
    // the include. A timeout inside arrives here as a plain runtime_error.
    if (verb == "include") return RunFile(folder / line.Rest());
    if (verb == "shot") return Shoot(line.Rest());
    if (verb == "tree") return fmt::print("{}", DescribeTree());
    if (verb == "stats") return PrintStats();
    if (verb == "buttons") return CheckControls(patience);
    if (verb == "apart") {
        // Read in a statement of its own, since the order in which function arguments are
        // evaluated is not fixed and the two paths could change places.
        const std::string path = line.Word();
        return CheckApart(path, line.Word(), patience);
    }
    if (verb == "toured") return CheckToured();

    if (verb == "see" || verb == "gone") {
        const std::string path = line.Word();
        AwaitShown(path, line.Rest(), verb == "see", patience);
    } else if (verb == "hold") {
        const Vec2 point = AwaitPressable(line.Word(), patience);
        _finger.Hold(point, line.Number());
    } else if (verb == "drag") {
        const Vec2 point = AwaitPressable(line.Word(), patience);
        // Braces evaluate from left to right, so x is read before y.
        _finger.Drag(point, Vec2{line.Number(), line.Number()});
    } else if (verb == "type") {
        const Vec2 point = AwaitPressable(line.Word(), patience);
        _finger.Type(point, line.Rest());
    } else if (verb == "fault") {
        const std::string path = line.Word();
        const ReplySpoiler::Fault fault = line.Fault();
        // Only a delay has a number after it. Plans are kept by path, so a second fault for a path
        // replaces one still pending.
        ReplySpoiler::Instance().SpoilNext(path, {fault, fault == ReplySpoiler::Fault::Delay ? line.Number() : 0});
    } else if (verb == "within") {
        const double seconds = line.Number();
        // `within 5 see Shop` runs `see Shop` with 5 seconds. The innermost prefix wins: `maybe
        // within 30 see Shop` waits for 30 seconds, not 2.
        Execute(line, seconds, folder);
    } else if (verb == "maybe") {
        try {
            Execute(line, ShortPatience, folder);
        } catch (const Timeout&) {
            // That is what the word is for.
        }
    } else {
        throw std::runtime_error("unknown command " + verb);
    }
}

// Waits until a press at the widget's centre plus the offset would reach it and that point has
// kept still since the frame before.
Vec2 Script::AwaitPressable(const std::string& path, double patience, Vec2 offset) {
    std::optional<std::string> obstacle;
    Vec2 center(-1);
    const auto isPressable = [&] {
        const Handle<Node> widget = FindWidget(path);
        obstacle = widget ? PressObstacle(*widget, offset) : "does not show";
        // Updated even while there is an obstacle, so that stillness is always measured against
        // the previous frame. A missing widget resets the point to (-1, -1), so one that has just
        // appeared usually counts as moving for a frame.
        const Vec2 before = std::exchange(center, widget ? ScreenRectOf(*widget).Center() + offset : Vec2(-1));
        if (!obstacle && !KeptStill(before, center)) obstacle = "keeps moving";
        return !obstacle;
    };
    if (!Await(isPressable, patience)) throw Timeout(path + " " + *obstacle);
    return center;
}

void Script::AwaitShown(const std::string& path, const std::string& text, bool shown, double patience) {
    const auto isAsWanted = [&] {
        const Handle<Node> widget = FindWidget(path);
        // With `gone`, a text narrows the wait: it ends when the widget has vanished or merely no
        // longer contains that text.
        return shown == (widget && (text.empty() || TextOf(*widget).find(text) != std::string::npos));
    };
    if (Await(isAsWanted, patience)) return;
    const Handle<Node> widget = FindWidget(path);
    throw Timeout(widget ? fmt::format("{} shows \"{}\"", path, Replace(TextOf(*widget), "\n", "|"))
                         : path + " does not show");
}

// Once the numbered reply has been answered, a second and shorter limit applies, counted afresh in
// each wait. The smaller limit wins: after a spoiled reply, 120 seconds become about 10, but
// `within 5` stays at 5.
bool Script::Await(const std::function<bool()>& condition, double patience) {
    double spoiledFor = 0;
    bool givenUp = false;
    const bool met = _game.RunUntil(
        [&] {
            if (condition()) return true;
            if (ReplySpoiler::ThisRun.IsAnswered) spoiledFor += SimulatedGame::FrameSeconds;
            // Returning true is the only way to stop RunUntil early, so the flag tells giving up
            // from success.
            return givenUp = spoiledFor > SpoiledPatience;
        },
        patience);
    return met && !givenUp;
}

// The patience covers only the wait for the widget to show. The scrolling has its own bound of 100
// turns at 0.2 seconds, or 20 simulated seconds.
void Script::Reveal(const std::string& path, double patience) {
    AwaitShown(path, "", true, patience);
    _game.Run(0.3);
    constexpr int MostTurns = 100;
    for (int turn = 0; turn < MostTurns; ++turn) {
        const Handle<Node> widget = FindWidget(path);
        const Handle<ScrollView> view = widget->GetComponentInParent<ScrollView>();
        const Rect window = ScreenRectOf(view->Viewport());
        const Vec2 center = ScreenRectOf(*widget).Center();
        if (window.Contains(center)) return;
        const Vec2 way = center - window.Center();
        // A vertical view centred at y 400 with the widget at y 700 gives 300, so the wheel turns
        // by 1. In a horizontal view the sign is flipped: a widget 200 pixels to the right gives
        // -1.
        _finger.Wheel(window.Center(), (view->Vertical ? way.y : -way.x) > 0 ? 1 : -1);
        _game.Run(0.2);
    }
    throw Timeout(path + " cannot be scrolled into view");
}

void Script::CheckControls(double patience) {
    std::vector<Handle<UIPanelBase>> screens;
    std::vector<std::string> faults;
    const auto isReachable = [&] {
        screens = ScreensInReach();
        // No screen at all counts as a fault, or the check would pass with nothing to look at.
        faults = screens.empty() ? std::vector<std::string>{"no screen shows"} : std::vector<std::string>{};
        for (const Handle<UIPanelBase>& screen : screens) {
            for (std::string& fault : UnreachableControls(screen->GetNode())) faults.push_back(std::move(fault));
        }
        return faults.empty();
    };
    if (!Await(isReachable, patience)) throw Timeout(Join(faults, "\n  "));
    const auto names = Map(screens, [](const Handle<UIPanelBase>& screen) { return screen->GetNode().Name; });
    fmt::print("buttons within reach on {}\n", Join(names, " "));
}

// Only the settling is waited for. The overlap is measured once, on the rectangles of the settled
// frame, and throws a plain error that `maybe` does not forgive.
void Script::CheckApart(const std::string& path, const std::string& otherPath, double patience) {
    std::string unsettled;
    Rect one, other;
    const auto isSettled = [&] {
        const Handle<Node> widget = FindWidget(path), otherWidget = FindWidget(otherPath);
        // A missing widget leaves an empty rectangle, so stillness is judged afresh when it comes
        // back.
        const Rect before = std::exchange(one, widget ? ScreenRectOf(*widget) : Rect());
        const Rect otherBefore = std::exchange(other, otherWidget ? ScreenRectOf(*otherWidget) : Rect());
        if (!widget || !otherWidget) {
            unsettled = (widget ? otherPath : path) + " does not show";
        } else {
            unsettled = KeptStill(before, one) && KeptStill(otherBefore, other) ? "" : "they keep moving";
        }
        return unsettled.empty();
    };
    if (!Await(isSettled, patience)) throw Timeout(unsettled);
    if (const Rect overlap = one.Intersection(other); !overlap.IsEmpty())
        throw std::runtime_error(
            fmt::format("{} lies over {} by {:.0f}x{:.0f}", path, otherPath, overlap.Width(), overlap.Height()));
}

void Script::CheckToured() const {
    std::vector<std::string> unshown;
    for (const auto& [name, factory] : PanelRegistry::Instance().Factories) {
        // Compares registered names with the node names that Step collected, so a panel's node has
        // to bear the name it is registered under.
        if (!_game.ShownScreens().contains(name)) unshown.push_back(name);
    }
    if (!unshown.empty()) throw std::runtime_error("these screens have not shown: " + Join(unshown, " "));
}

void Script::Open(const std::string& screen) {
    if (!UIManager::Instance().OpenPanel(screen, true, E_PanelLayer::Middle))
        throw std::runtime_error(screen + " did not open");
    // Step records the open panels, so the screen counts as shown even if the next line closes it.
    _game.Step();
}

void Script::Shoot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _game.GetRenderer().Screenshot().Save(file);
}

void Script::PrintStats() {
    Renderer& renderer = _game.GetRenderer();
    // Drawn first, so that the draw calls belong to the present state. The first use also opens
    // the offscreen window, whose memory is then part of the figure.
    renderer.Draw();
    const Stats stats = Stats::Measure();
    const auto played = std::llround(_game.PlayedSeconds());
    fmt::print("played {}:{:02}, nodes {}, timers {}, tweens {}, listeners {}, draw calls {}, memory {:.1f} MB\n",
               played / 60, played % 60, stats.Nodes, stats.Timers, stats.Tweens, stats.Listeners, renderer.DrawCalls(),
               stats.ResidentMegabytes);
}
