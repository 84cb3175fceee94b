#pragma once

#include <cstdint>

#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class AttemptCounter;
class Button;
class ChallengePlayerItem;
class Image;
class Label;

/// The arena: the player's division and team, and three opponents to choose from.
class GirlBattlePanel : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RefreshGirlTeamPowerPoint();
    void RefreshGirlChallenge();
    void SelectOtherPlayerItem(ChallengePlayerItem& item);
    void OnClickGirlChallenge();
    void Challenge();
    void OnClickReward();
    void OnClickRefresh();

    Handle<Image> _danIcon, _expProgressImage;
    Handle<Label> _playerDan, _expProgressText, _playerPowerPoint, _refreshTime;
    Handle<Button> _backBtn, _challengeBtn, _teamEditorBtn, _refreshBtn, _rewardButton;
    Handle<AttemptCounter> _attempts;
    Handle<Node> _rewardHint, _emptyGo;
    Handle<ChallengePlayerItem> _challengeItem, _curChallengeItem;
    Rows<ChallengePlayerItem> _challengeItemList;
    /// When the player may next ask for other opponents, in Unix seconds.
    int64_t _time = 0;
};

/// The arena's screen. The GirlBattlePanel in its template does the work.
class UIGirlBattlePanel : public UIPanelBase {};
