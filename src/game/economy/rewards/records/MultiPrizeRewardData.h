/*
 * Declares a reward made of other rewards, whose count is the number of prizes it holds, so an
 * empty chest counts zero.
 */
#pragma once

#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

/// A chest: several prizes, granted in order.
class MultiPrizeRewardData : public RewardData {
  ENGINE_TYPE(MultiPrizeRewardData, RewardData)

 public:
  using PrizeChestType = quillmoor::PrizeChestType;

  TransactionType GetTransactionType() const override { return TransactionType::Multi; }
  int GetRewardCount() const override { return std::ssize(prizeRewardDatas); }

  std::vector<Shared<RewardData>> prizeRewardDatas;
};

}  // namespace quillmoor
