/*
 * Declares the reward that stands for a full refill of a journey's lives, bound to one journey by
 * a Ref.
 */
#pragma once

#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

class EventInstanceMatch3OffMap;

/// A refill of the journey's own lives.
class JourneyLiveRewardData : public RewardData {
  ENGINE_TYPE(JourneyLiveRewardData, RewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::JourneyLive; }
  int GetRewardCount() const override;
  std::string GetZuraResourceId() const override { return "journey_lives"; }
  // Must be called before the reward is consumed: without a journey the refill reports failure and
  // the count is 0.
  void SetEventInstance(Ref<EventInstanceMatch3OffMap> journey) { offMapEventInstance = journey; }

  Ref<EventInstanceMatch3OffMap> offMapEventInstance;
};

}  // namespace quillmoor
