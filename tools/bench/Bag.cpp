#include <fmt/core.h>

#include <algorithm>

#include "bench/Frame.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/Samples.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "drive/Widgets.h"
#include "engine/host/Input.h"
#include "net/GameClientManager.h"

namespace {

constexpr int MostPiecesAGrant = 999;

struct BagTimes {
    double Opening = 0, Tab = 0;
    Samples Scrolling;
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

/// From the tap's release to the frame that shows what it opens, drawn.
double TimeTap(SimulatedGame& game, const std::string& widget, const std::string& opened) {
    constexpr int MostFrames = 600;
    Play(game, "see " + widget);
    game.Run(1);      // for what is opening to come to rest
    TimeFrame(game);  // and for what shows to be drawn already
    const Vec2 point = ScreenRectOf(*FindWidget(widget)).Center();
    Input::Instance().Press(point);
    game.Step();
    Input::Instance().Release(point);
    Input::Instance().LeavePointer();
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
