#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/quests/Quest.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Label;
class RewardItem;
class UIAction;

/// Claims the quest or the milestone of that id.
using ClaimAction = std::function<void(int id)>;

struct DayQuestData {
    std::string Res;
    QuestPtr Quest;
    std::vector<std::string> Reward;
    int Skip = 0;
};

/// A daily or seven-day quest. It leads to where the quest is done, and then claims the reward.
class DayQuestItem : public UISimpleItem<DayQuestData> {
public:
    void Describe(Fields& field) override;
    void RegistClickAction(ClaimAction callback) { _callback = std::move(callback); }

private:
    void Awake() override;
    void OnInit(const Data& data) override;
    void OnClickJump() const;
    void OnClickGetReward() const { _callback(_data.Quest->Id); }

    Handle<Label> _desText, _progressText;
    Handle<Button> _jumpBtn, _getBtn;
    Handle<Node> _successText, _successMask;
    Handle<RewardItem> _rewardItem;
    Rows<RewardItem> _rewardItemList;
    Data _data;
    ClaimAction _callback;
};

/// A reward for owning `Num` of the points that are `Item`.
struct MilestoneData {
    bool CanClaim() const;

    int Id = 0;
    bool IsGetted = false;
    int Item = 0;
    int Num = 0;
    std::vector<std::string> Reward;
};

/// A milestone's marker on the slider that holds it. A tap claims it when it is due, and otherwise shows its rewards.
class RewardProgressItem : public UISimpleItem<MilestoneData> {
public:
    void Describe(Fields& field) override;
    void RegistGetRewardAction(ClaimAction callback) { _callback = std::move(callback); }

private:
    void Awake() override;
    void OnInit(const Data& data) override;
    void OnClickAction() const;

    Handle<UIAction> _action;
    Handle<Label> _text;
    Handle<Node> _getGo, _canGetGo, _tipRoot;
    Data _data;
    ClaimAction _callback;
};
