#pragma once

#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

/// Sets the player's age to that of an adult.
class GrantAdulthoodRewardData : public RewardData {
  ENGINE_TYPE(GrantAdulthoodRewardData, RewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::GrantAdulthood; }
  int GetRewardCount() const override { return 0; }
};

/// Sets the player's age to that of a child.
class GrantChildhoodRewardData : public RewardData {
  ENGINE_TYPE(GrantChildhoodRewardData, RewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::GrantChildhood; }
  int GetRewardCount() const override { return 0; }
};

/// Marks a map's levels as finished, up to the number `level`.
class GrantMatch3ProgressRewardData : public RewardData {
  ENGINE_TYPE(GrantMatch3ProgressRewardData, RewardData)

 public:
  TransactionType GetTransactionType() const override {
    return TransactionType::GrantMatch3Progress;
  }
  int GetRewardCount() const override { return 0; }

  std::string mapName = "Primary";
  int level = 0, stars = 0, score = 0;

 protected:
  void ApplyParameters(const Parameters& parameters) override;
};

}  // namespace quillmoor
