#pragma once

#include "engine/core/Log.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

enum class TransactionType;

/// The configuration of a draw.
class EventDataMatch3ProgressionSweepstakes : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3ProgressionSweepstakes, EventDataMatch3Progression)

 public:
  Shared<EventInstance> CreateInstance() override;
};

/// A live event in which progress earns tickets for a draw.
class EventInstanceMatch3Sweepstakes : public EventInstanceMatch3Progression {
 public:
  Shared<RewardData> progressCurrencyReward;

  /// Shows the player's win of the draw; `onComplete` follows once it has been seen.
  void NotifyPrizeWinner(TransactionType /*transactionType*/, DateTime /*expiration*/,
                         Action<> onComplete) {
    NotBuiltYet("events");
    if (onComplete) onComplete();
  }
};

}  // namespace quillmoor
