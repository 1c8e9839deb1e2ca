#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

/// A live event in which progress earns tickets for a draw.
class EventInstanceMatch3Sweepstakes : public EventInstanceMatch3 {
 public:
  Shared<RewardData> progressCurrencyReward;
};

}  // namespace quillmoor
