#include <fmt/core.h>

#include <algorithm>

#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "bench/Frame.h"
#include "bench/Layers.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/Samples.h"
#include "drive/Widgets.h"

namespace {

constexpr int MostFramesAFight = 60 * 60 * 3;
// Until the strip has changed back from the last fight, a challenge would be dropped.
constexpr std::string_view ChallengeInArena = R"(
tap UIMainPanel/Toggle_Battle
tap UISpecialBattlePanel/Button_GirlBattle
gone UILevelPanel/Image_BattleMask
tap UIGirlBattlePanel/Button_GirlChallenge
see UILevelPanel/Button_Run
)";

/// "3 against 3": the living fighters on each side.
std::string Sides() {
    long ours = 0, theirs = 0;
    for (const CharacterPtr& fighter : CharacterManager::Instance().GetAllCharacters()) {
        if (!IsLiving(fighter)) continue;
        ++(fighter->CharacterType == E_CharacterType::Hero ? ours : theirs);
    }
    return fmt::format("{} against {}", ours, theirs);
}

}  // namespace

// Arena challenges, which the level screen shows on its battle strip, timed frame by frame from start to end. The
// first fight is kept apart: it is where each picture and glyph of a fight is decoded on first sight.
void MeasureFight(const Plan& plan) {
    Samples firstFight, ownWork, whole;
    int mostDrawCalls = 0;
    std::string sides;
    {
        SimulatedGame game({.Veteran = true});
        Play(game, "include steps/veteran.drive");
        TimeFrame(game);  // The first drawing of the screen is not the fight's.
        for (int fight = 0; fight <= plan.Fights; ++fight) {
            Play(game, ChallengeInArena);
            if (sides.empty()) sides = Sides();
            for (int frame = 0; !FindWidget("UIChallengeEndPanel"); ++frame) {
                if (frame == MostFramesAFight) throw std::runtime_error("the fight does not end");
                const FrameCost cost = TimeFrame(game);
                (fight == 0 ? firstFight : ownWork).Add(cost.OwnWork);
                whole.Add(cost.Whole);
                mostDrawCalls = std::max(mostDrawCalls, cost.DrawCalls);
            }
            Play(game, "tap UIChallengeEndPanel/Button_Close");
        }
    }
    const double layers = TimeThreeLayers(plan.LayerFrames).Median();

    const double p99 = ownWork.Percentile(0.99);
    Report(fmt::format("fight {}: a frame's own work, 99th percentile", sides),
           fmt::format("{:.2f} ms of {} frames (first fight {:.2f} ms)", p99, ownWork.Count(),
                       firstFight.Percentile(0.99)),
           "1 ms", p99 <= 1);
    Report("fight: draw calls in a frame, most", std::to_string(mostDrawCalls), "40", mostDrawCalls <= 40);
    const double ratio = whole.Median() / layers;
    Report("fight: whole frame / three full-window layers, median",
           fmt::format("{:.2f} ms / {:.2f} ms = {:.2f}", whole.Median(), layers, ratio), "2", ratio <= 2);
}
