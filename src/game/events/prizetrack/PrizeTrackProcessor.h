#pragma once

#include "game/Game.h"

namespace quillmoor {

class RewardData;

/// A prize on an event's track.
class PrizeTrackNode : public Object {
 public:
  int currencyToObtain = 0;  ///< The progress that earns it.
  Shared<RewardData> rewardToGrant;
};

/// The player's way along an event's prize track.
class PrizeTrackProcessor : public Object {
 public:
  int GetCurrentPrizeTrackNodeIndex() const {
    NotBuiltYet("events");
    return 0;
  }
  int GetProgressValueOfLastPrizeEarned() const {
    NotBuiltYet("events");
    return 0;
  }
  int GetProgressValueOfLastPrizeInTrack() const {
    NotBuiltYet("events");
    return 0;
  }
  int GetCurrentProgressInPrizeTrack() const {
    NotBuiltYet("events");
    return 0;
  }
  int GetProgressInPrizeTrack() const {
    NotBuiltYet("events");
    return 0;
  }
  Shared<PrizeTrackNode> GetCurrentPrizeTrackNode() const {
    NotBuiltYet("events");
    return nullptr;
  }
  std::vector<Shared<PrizeTrackNode>> GetPrizeTrackNodes() const {
    NotBuiltYet("events");
    return {};
  }
};

}  // namespace quillmoor
