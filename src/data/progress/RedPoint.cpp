/*
 * Connects a dot to the event bus and decides whether it shows. Awake picks the events that fit
 * the dot's type and subscribes Refresh to them; Refresh asks IsLit, which passes the question to
 * a function in Waiting, and switches the node accordingly. No answer is kept between events, so
 * each refresh works it out anew. The type has to be set before Awake runs, because the
 * subscriptions are chosen there.
 */
#include "data/progress/RedPoint.h"

#include "data/items/BagItem.h"
#include "data/progress/Waiting.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"

namespace {

// Pairs each type with the events after which its answer in IsLit may change. A new type needs an
// entry in both switches; without one here it would refresh just on enabling and on
// RefreshRedPoint.
std::vector<std::string_view> EventsOf(RedPoint::E_ShowType type) {
    using enum RedPoint::E_ShowType;
    using namespace EventKey;
    switch (type) {
        case NewMail: return {GetNewMail, RefreshMailList, ReadMail};
        case NewNotice: return {ReadNotice};
        case NewBox:
        case NewGirl: return {GetNewBagItem, ReadBagItem};
        case NewGoods: return {SelectShopTab, RefreshShopTab, RefreshShop};
        case Skill: return {RefreshPlayerSkill, ReadBagItem};
        case BetterEquip: return {ReadSlot, GetNewBagItem, ReadBagItem};
        case Quest: return {RefreshQuest};
        case TownBuild: return {RefreshBuildData, RefreshAllBuildData};
        case SkillSlot: return {RefreshPlayerSkill};
        case DayQuest: return {RefreshDayQuestProgress};
        case NewPlayerQuest: return {Refresh7DayQuestProgress};
        case SignIn: return {RefreshSignInData};
    }
    return {};
}

}  // namespace

void RedPoint::Describe(Fields& field) {
    // The names stand in the same order as the enumerators of E_ShowType, with none left out.
    field("type", _type,
          {"NewMail", "NewNotice", "NewBox", "NewGoods", "NewGirl", "Skill", "BetterEquip", "Quest", "TownBuild",
           "SkillSlot", "DayQuest", "NewPlayerQuest", "SignIn"});
    field("title", _titleText);
    field("slot", _slotType);
    field("any", _any);
    field("value", _intValue);
}

void RedPoint::Awake() {
    ActionManager& bus = ActionManager::Instance();
    for (const std::string_view event : EventsOf(_type)) bus.AddListener(event, this, &RedPoint::Refresh);
    // New items matter to a Skill dot just when they are skill chips, so this event goes through a
    // filter instead of standing in EventsOf.
    if (_type == E_ShowType::Skill) bus.AddListener(EventKey::GetNewBagItem, this, &RedPoint::OnNewBagItem);
    bus.AddListener(EventKey::RefreshRedPoint, this, &RedPoint::Refresh);
}

void RedPoint::OnNewBagItem(const Args& args) {
    const auto item = args.GetOr<BagItemPtr>(0);
    if (item && item->ItemType == ItemType::SkillChip) Refresh();
}

void RedPoint::Refresh() {
    // The condition tests whether there is an answer, not what it is: a contained false hides the
    // dot, while an empty optional skips SetActive.
    if (const auto lit = IsLit()) SetActive(*lit);
}

std::optional<bool> RedPoint::IsLit() const {
    using enum E_ShowType;
    switch (_type) {
        case NewMail: return Waiting::Mail();
        // The label's text is read at each refresh, so the dot follows a label whose text has
        // changed since. Without a label the dot speaks for the whole list.
        case NewNotice: return _titleText ? Waiting::Notice(_titleText->Text) : Waiting::AnyNotice();
        case NewBox: return Waiting::Box();
        case NewGoods: return _titleText ? Waiting::Goods(_titleText->Text) : Waiting::AnyGoods();
        case NewGirl: return Waiting::Girl();
        case Skill: return Waiting::Skill();
        case BetterEquip: return _any ? Waiting::AnyEquipment() : Waiting::Equipment(_slotType);
        case Quest: return Waiting::MainQuest();
        case TownBuild: return Waiting::Production();
        case SkillSlot: return Waiting::SkillSlot(_intValue);
        case DayQuest: return Waiting::DayReward();
        case NewPlayerQuest: return _any ? Waiting::AnyNewPlayerReward() : Waiting::NewPlayerReward(_intValue);
        case SignIn: return Waiting::SignInReward();
    }
    return std::nullopt;
}
