#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

class WinStreakEventPrizeBox;

/// A tier of a win streak.
class WinStreakEventPrizeTrackNode : public PrizeTrackNode {
 public:
  Ref<WinStreakEventPrizeBox> tierPopupIconPrefab, hudTierIconPrefab;
};

/// Rewards wins in a row with boosts at the start of the next level.
class EventInstanceMatch3WinStreak : public EventInstanceMatch3 {
 public:
  Shared<PrizeTrackProcessor> winStreakPrizeTrackProcessor;

  void CacheRewardGiven(Shared<WinStreakEventPrizeTrackNode> /*node*/) { NotBuiltYet("events"); }
  void ClearRewardGivenCache() { NotBuiltYet("events"); }
};

}  // namespace quillmoor
