/*
 * Shows the result of an arena fight and animates the division points from the old values to the
 * new ones. The old values come from GameDataManager and the new ones from the arguments. A
 * promotion runs in two steps, first filling the old division and then counting up in the new one.
 * Both animations are stopped on closing.
 */
#include "screens/hero/arena/UIChallengeEndPanel.h"

#include "data/player/GameDataManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "screens/hero/arena/Division.h"
#include "ui/items/RewardItem.h"
#include "ui/widgets/SpecialScrollRect.h"

void UIChallengeEndPanel::AddUIListeners() {
    CloseOn({"Button_Close"}, false);
    GetUI<SpecialScrollRect>("Scroll_Reward")->RegistClickEvent([this] { CloseSelf(false); });
}

void UIChallengeEndPanel::OnOpen(const Args& args) {
    const bool won = args.Require<bool>(0);
    Show("Root_Success", won);
    Show("Root_Failed", !won);
    UIHandle::RefreshItemList(args.Require<BagItemList>(1), _rewardItemList, GetUI<RewardItem>("RewardItem"));
    GetUI<SpecialScrollRect>("Scroll_Reward")->ScrollToStart();
    ShowProgress(args.Require<int>(2), args.Require<int>(3));
}

void UIChallengeEndPanel::OnClose() {
    // The number is animated with the panel as its target and the bar with the image, so both need
    // stopping. A tween left running would write to a closed panel.
    Tween::Kill(this);
    Tween::Kill(GetUI<Image>("Image_Exp"));
}

void UIChallengeEndPanel::ShowProgress(int newDanLv, int newPoints) {
    const int oldDanLv = GameDataManager::Instance().PlayerDanLv;
    const int oldPoints = GameDataManager::Instance().PlayerDanExp;
    const int oldScore = ShowDivision(oldDanLv, GetUI<Image>("Image_Dan"), GetUI<Label>("Text_Dan"));
    const int newScore = ShowDivision(newDanLv, GetUI<Image>("Image_TargetDan"), GetUI<Label>("Text_TargetDan"));
    // Coming from level 0, which stands for having no division, does not count as a promotion.
    const bool promoted = newDanLv > oldDanLv && oldDanLv > 0;
    Show("Image_Arrow", promoted);
    Show("Image_TargetDan", promoted);
    SetText("Text_Point", ToText(oldPoints));
    GetUI<Image>("Image_Exp")->FillAmount = Fraction(oldPoints, oldScore);

    const float newFill = Fraction(newPoints, newScore);
    if (promoted) {
        // From 80 of 100 to 30 of 200 in the next division, the text counts 80 to 100 over 100, is
        // set to 0, then counts 0 to 30 over 200, with 30 / 200 = 0.15 as the final fill. The
        // lambda copies its values, since it runs after ShowProgress has returned.
        CountPoints(oldPoints, oldScore, oldScore, 1).OnComplete([=, this] {
            SetText("Text_Point", "0");
            CountPoints(0, newPoints, newScore, newFill);
        });
    } else {
        CountPoints(oldPoints, newPoints, oldScore, newFill);
    }
}

Tween& UIChallengeEndPanel::CountPoints(int from, int to, int score, float fill) {
    constexpr float Seconds = 1;
    Tween::Fill(GetUI<Image>("Image_Exp"), fill, Seconds).SetEase(Ease::Linear);
    const auto show = [=, this](float points) { SetText("Text_Point", Format("{0}/{1}", RoundToInt(points), score)); };
    // Returned so that the caller can chain a next step; the bar takes the same time and easing,
    // so both finish together.
    return Tween::Value(this, static_cast<float>(from), static_cast<float>(to), Seconds, show).SetEase(Ease::Linear);
}
