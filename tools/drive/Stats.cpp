/*
 * Takes its counts from the managers and a walk over the scene, and its memory figures from
 * Linux's /proc.
 */
#include "drive/Stats.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "framework/ActionManager.h"
#include "framework/TimerManager.h"

Stats Stats::Measure() {
    Stats stats{.Timers = TimerManager::Instance().Count(),
                .Tweens = ::Tweens::Instance().Count(),
                .Listeners = ActionManager::Instance().ListenerCount()};
    // Inactive nodes count too, so hidden panels that pile up show in the figures.
    Scene::Root().Walk(Search::IncludeInactive, [&](const Node& node) {
        ++stats.Nodes;
        if (const Button* button = node.FindComponent<Button>()) stats.Listeners += button->OnClick.Count();
        if (const Toggle* toggle = node.FindComponent<Toggle>()) stats.Listeners += toggle->OnValueChanged.Count();
    });

    double totalPages = 0, residentPages = 0;
    // The first two fields are total and resident size in pages: 2560 resident pages of 4096 bytes
    // make 10 MB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    stats.ResidentMegabytes = residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    return stats;
}

double Stats::PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The value is in kB, so 51200 gives 50. Without such a line the result is 0.
        if (word != "VmHWM:") continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }
    return 0;
}
