/*
 * Reads bag balances straight from the item counts, without keeping copies, and runs one looping
 * timer that sends the heartbeat between EnterGame and ExitGame.
 */
#include "framework/GameManager.h"

#include "data/config/GlobalConstData.h"
#include "data/items/ItemHandle.h"
#include "framework/TimerManager.h"
#include "net/GameClientManager.h"

namespace {

constexpr float HeartbeatSeconds = 60;

}  // namespace

int64_t GameManager::Gold() const { return ItemHandle::GetItemCount(GlobalConstData::GoldItemId); }
int64_t GameManager::Diamond() const { return ItemHandle::GetItemCount(GlobalConstData::DiamondItemId); }
int64_t GameManager::Capture() const { return ItemHandle::GetItemCount(GlobalConstData::CaptureItemId); }
int64_t GameManager::Exp() const { return ItemHandle::GetItemCount(GlobalConstData::ExpItemId); }

void GameManager::EnterGame() {
    // Cancels the timer of an earlier entry first; otherwise entering twice would leave two
    // heartbeats running, the older one out of ExitGame's reach.
    ExitGame();
    _heartTimer = TimerManager::Instance().AddLoopListener(this, HeartbeatSeconds,
                                                           [] { GameClientManager::Instance().HeartBeat(); });
}

void GameManager::ExitGame() { TimerManager::RemoveListener(_heartTimer); }
