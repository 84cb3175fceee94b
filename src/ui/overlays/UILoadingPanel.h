/*
 * Declares the loading screen as a thin panel that unpacks event arguments and passes them to the
 * group, which owns the bar, the percentage and the tip row.
 */
#pragma once

#include <string>

#include "ui/base/UIPanelBase.h"

class Label;
class Slider;

/// The loading bar with its percentage and its tip row.
class LoadingGroup : public Component {
public:
    void SetProgress(float progress);
    void SetTip(const std::string& tip);
    void Describe(Fields& field) override;

private:
    Handle<Slider> _loadingMask;
    Handle<Label> _loadingProgressText;
    Handle<Node> _tipGroup;
    Handle<Label> _tipText;
};

/// Shows the start-up's progress events.
class UILoadingPanel : public UIPanelBase {
private:
    void GetUIComponents() override { _loadingGroup = GetUI<LoadingGroup>("Root"); }
    void OnOpen(const Args& args) override;
    // An event without a fraction counts as 0, which empties the bar at once, without a tween.
    void UpdateProgress(const Args& args) { _loadingGroup->SetProgress(args.GetOr<float>(0)); }
    void UpdateTip(const Args& args) { _loadingGroup->SetTip(args.GetOr<std::string>(0)); }

    Handle<LoadingGroup> _loadingGroup;
};
