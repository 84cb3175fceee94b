#include "engine/widgets/layout/Layout.h"

#include <ranges>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/scene/Node.h"

namespace {

/// A change climbs or descends at least one level of the tree in each pass.
constexpr int MostPasses = 64;

}  // namespace

void LayoutRule::Invalidate() {
    if (IsRunning() && !std::exchange(_queued, true)) Layout::Instance()._queue.emplace_back(this);
}

void Layout::Rebuild(const Node& root) {
    for (const Handle<LayoutRule>& rule : root.GetComponentsInChildren<LayoutRule>()) rule->Invalidate();
    Instance().Flush();
}

void Layout::Flush() {
    for (int pass = 0; !_queue.empty(); ++pass) {
        // Newest first, which for a tree that has just woken means children before their parents.
        const auto rules = std::exchange(_queue, {});
        for (const Handle<LayoutRule>& rule : rules | std::views::reverse) {
            if (!rule) continue;
            rule->_queued = false;
            if (pass == MostPasses) {
                ReportFault("the layout of " + rule->GetNode().Path() + " never comes to rest");
            } else if (rule->IsRunning()) {
                rule->Apply();
            }
        }
    }
}
