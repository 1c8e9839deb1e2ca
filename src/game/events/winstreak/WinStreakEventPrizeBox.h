#pragma once

#include "game/Game.h"

namespace quillmoor {

class EventInstanceMatch3WinStreak;
class RewardData;

/// Carries one prize of a win streak from its box to a tile.
class WinStreakEventRewardFlyer : public Component {
 public:
  Event<> OnFlyerDone;  ///< Once the prize has been applied.

  void SendToTarget(Ref<Transform> /*target*/) {
    NotBuiltYet("events");
    OnFlyerDone();
  }
};

/// Carries moves to the moves counter.
class WinStreakEventRewardFlyerExtraMoves : public WinStreakEventRewardFlyer {};

/// The box of a win streak's tier, which opens at the start of a level.
class WinStreakEventPrizeBox : public Component {
 public:
  Event<> EntryAnimationComplete, ExitAnimationComplete;
  std::vector<Ref<WinStreakEventRewardFlyer>> rewardFlyers;

  void Init(Shared<EventInstanceMatch3WinStreak> /*event*/, Shared<RewardData> /*rewardData*/) {
    NotBuiltYet("events");
  }
  void PlayEntryAnimation() {
    NotBuiltYet("events");
    EntryAnimationComplete();
  }
  void PlayExitAnimation() {
    NotBuiltYet("events");
    ExitAnimationComplete();
  }
};

}  // namespace quillmoor
