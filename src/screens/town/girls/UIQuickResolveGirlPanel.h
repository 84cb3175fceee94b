#pragma once

#include <functional>
#include <set>

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Label;
class Slider;
class Toggle;
struct MonsterGirlRaceCfg;

/// The switch of one race.
class RaceToggleItem : public UISimpleItem<const MonsterGirlRaceCfg*> {
public:
    using Listener = std::function<void(bool isOn, int raceId)>;

    void Describe(Fields& field) override;
    void RegistToggleListener(Listener callback) { _callback = std::move(callback); }

private:
    void Awake() override;
    void OnInit(const Data& race) override;
    void OnToggle(bool isOn) const;

    Handle<Toggle> _toggle;
    Handle<Label> _label;
    Data _cfg = nullptr;
    Listener _callback;
};

/// Dismantles every girl of the chosen races up to a level. The choices are kept from one opening to the next.
class UIQuickResolveGirlPanel : public UIPopupBase {
private:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args&) override;
    int Threshold() const;
    void RefreshResolveBtnState() const;
    void OnToggleRace(bool isOn, int raceId);
    bool IsChosen(const BagItem& girl) const;
    void OnClickResolve();

    Handle<Slider> Slider_Count;
    Rows<RaceToggleItem> _raceItemList;
    /// The girls at the opening, so that one who is caught meanwhile is safe.
    BagItemList _totalItemList;
    std::set<int> _selectRaceIdList;
};
