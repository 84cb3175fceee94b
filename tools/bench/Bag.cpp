#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "bench/Frame.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/Samples.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "drive/Widgets.h"
#include "engine/host/Input.h"
#include "engine/net/Http.h"
#include "net/GameClientManager.h"

namespace {

constexpr int MostPiecesAGrant = 999;
constexpr int MostFrames = 600;

struct BagTimes {
    double Opening = 0, Tab = 0;
    Samples Scrolling;
};

struct EntryTimes {
    double Reply = 0, Entry = 0;
};

int PiecesInBag() { return static_cast<int>(BagManager::Instance().GetBagItemListByItemType(ItemType::Equip).size()); }

// Through the server's test grant, as the bag would fill in play.
void FillBag(SimulatedGame& game, int pieces) {
    const auto isPiece = [](const ItemCfg* row) { return static_cast<ItemType>(row->Type) == ItemType::Equip; };
    const int id = (*std::ranges::find_if(ItemCfg::AllData(), isPiece))->Id;
    for (int missing; (missing = pieces - PiecesInBag()) > 0;) {
        GameClientManager::Instance().GetItem(id, std::min(missing, MostPiecesAGrant));
        Play(game, "tap UIGetRewardPanel/Button_Close");
    }
    if (PiecesInBag() != pieces)
        throw std::runtime_error(fmt::format("the bag holds {} pieces, not {}", PiecesInBag(), pieces));
}

/// Leaves the release for the next frame.
void Tap(SimulatedGame& game, const std::string& widget) {
    Play(game, "see " + widget);
    game.Run(1);      // for what is opening to come to rest
    TimeFrame(game);  // and for what shows to be drawn already
    const Vec2 point = ScreenRectOf(*FindWidget(widget)).Center();
    Input::Instance().Press(point);
    game.Step();
    Input::Instance().Release(point);
    Input::Instance().LeavePointer();
}

/// From the tap's release to the frame that shows what it opens, drawn.
double TimeTap(SimulatedGame& game, const std::string& widget, const std::string& opened) {
    Tap(game, widget);
    double milliseconds = 0;
    for (int frame = 0; frame < MostFrames; ++frame) {
        milliseconds += TimeFrame(game).Whole;
        if (FindWidget(opened)) return milliseconds;
    }
    throw std::runtime_error(fmt::format("a tap on {} does not show {}", widget, opened));
}

// Strokes up and down the grid, each followed by its glide.
Samples TimeScrolling(SimulatedGame& game, int strokes) {
    constexpr int DragFrames = 20, GlideFrames = 40;
    const Vec2 middle = ScreenRectOf(*FindWidget("UIBagPanel/Scroll_Item")).Center();
    Samples ownWork;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const Vec2 step{0, stroke % 2 ? -30.0f : 30.0f};
        Vec2 point = middle - step * (DragFrames / 2.0f);
        Input::Instance().Press(point);
        for (int frame = 0; frame < DragFrames; ++frame) {
            Input::Instance().MovePointer(point += step);
            ownWork.Add(TimeFrame(game).OwnWork);
        }
        Input::Instance().Release(point);
        Input::Instance().LeavePointer();
        for (int frame = 0; frame < GlideFrames; ++frame) ownWork.Add(TimeFrame(game).OwnWork);
    }
    return ownWork;
}

// A new role's, whose bag holds little else.
BagTimes TimeBag(int pieces, int strokes) {
    SimulatedGame game({});
    Play(game, "include steps/newcomer.drive");
    FillBag(game, pieces);
    BagTimes times;
    times.Opening = TimeTap(game, "UILevelPanel/Button_Bag", "UIBagPanel/BagItem0");
    times.Tab = TimeTap(game, "UIBagPanel/Toggle[装备]", "UIBagPanel/BagItem0/Text_Lv");
    game.Run(0.5);
    times.Scrolling = TimeScrolling(game, strokes);
    return times;
}

/// The main thread's time on each reply, from the transport's first look at it to its last handler. Drawing frames
/// leaves the replies out, as they are taken in while the next frame waits for the server.
class ReplyTimes {
public:
    ReplyTimes() : _passOn(std::move(Http::Instance().Intercept)) {
        Http::Instance().Intercept = [this](const HttpRequest& request, Http::Completion& completion) {
            completion = [this, path = request.Path(), heard = std::move(completion)](const HttpReply& reply) {
                const Stopwatch watch;
                heard(reply);
                _milliseconds[path] += watch.Milliseconds();
            };
            return _passOn && _passOn(request, completion);
        };
    }
    ~ReplyTimes() { Http::Instance().Intercept = std::move(_passOn); }
    ReplyTimes(const ReplyTimes&) = delete;
    ReplyTimes& operator=(const ReplyTimes&) = delete;

    double Of(const std::string& path) const { return _milliseconds.contains(path) ? _milliseconds.at(path) : 0; }
    double All() const {
        double sum = 0;
        for (const auto& [path, milliseconds] : _milliseconds) sum += milliseconds;
        return sum;
    }

private:
    decltype(Http::Intercept) _passOn;
    std::map<std::string, double> _milliseconds;
};

// The next start's entry with this bag: the "/role/info" reply, and all of the main thread's work from the tap to
// the lifted curtain.
EntryTimes TimeEntry(int pieces) {
    SimulatedGame game({});
    Play(game, "include steps/newcomer.drive");
    FillBag(game, pieces);
    game.Restart();
    const ReplyTimes replies;
    Tap(game, "UILoginPanel/Button_EnterGame");
    double milliseconds = -replies.All();  // the login's
    for (int frame = 0; frame < MostFrames; ++frame) {
        milliseconds += TimeFrame(game).OwnWork;
        if (replies.Of("/role/info") > 0 && !FindWidget("UIMaskPanel") && FindWidget("UILevelPanel")) {
            if (PiecesInBag() != pieces) throw std::runtime_error(fmt::format("a bag of {} pieces was lost", pieces));
            return {.Reply = replies.Of("/role/info"), .Entry = milliseconds + replies.All()};
        }
    }
    throw std::runtime_error(fmt::format("a role with {} pieces does not enter the game", pieces));
}

}  // namespace

void MeasureBag(const Plan& plan) {
    const BagTimes few = TimeBag(plan.FewPieces, plan.ScrollStrokes);
    const BagTimes many = TimeBag(plan.ManyPieces, plan.ScrollStrokes);
    const std::string bag = fmt::format("bag of {} pieces", plan.ManyPieces);
    Report(bag + ": opening", fmt::format("{:.1f} ms", many.Opening), "100 ms", many.Opening <= 100);
    Report(bag + ": its tab of equipment", fmt::format("{:.1f} ms", many.Tab), "100 ms", many.Tab <= 100);
    const double ratio = many.Scrolling.Mean() / few.Scrolling.Mean();
    Report(fmt::format("{} / {}: scrolling frame's own work", bag, plan.FewPieces),
           fmt::format("{:.2f} ms / {:.2f} ms = {:.2f}", many.Scrolling.Mean(), few.Scrolling.Mean(), ratio), "2",
           ratio <= 2);
}

void MeasureEntry(const Plan& plan) {
    const int manyPieces = plan.EntryPieces * 10;
    const EntryTimes few = TimeEntry(plan.EntryPieces);
    const EntryTimes many = TimeEntry(manyPieces);
    const double ratio = many.Reply / few.Reply;
    Report(fmt::format("entering with {} / {} pieces: the reply", manyPieces, plan.EntryPieces),
           fmt::format("{:.1f} ms / {:.1f} ms = {:.1f}", many.Reply, few.Reply, ratio), "12", ratio <= 12);
    Report(fmt::format("entering with {} pieces: all its work", manyPieces), fmt::format("{:.2f} s", many.Entry / 1000),
           "0.5 s", many.Entry <= 500);
}
