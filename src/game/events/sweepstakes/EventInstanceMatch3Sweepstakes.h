#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

/// A prize track that starts over each time it is filled.
class RepeatablePrizeTrackProcessor : public PrizeTrackProcessor {
 public:
  int GetRawProgress() const {
    NotBuiltYet("events");
    return 0;
  }
  int GetMaxRawProgress() const {
    NotBuiltYet("events");
    return 0;
  }

  std::string currencyToUse;
};

/// A live event in which progress earns tickets for a draw.
class EventInstanceMatch3Sweepstakes : public EventInstanceMatch3 {
 public:
  Shared<RewardData> progressCurrencyReward;
};

}  // namespace quillmoor
