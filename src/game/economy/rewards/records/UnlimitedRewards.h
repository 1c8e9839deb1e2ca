/*
 * Models rewards that are measured in time. The base class uses the minutes as the count, reads
 * them from the parameters and formats them, while the two subclasses supply the transaction type
 * and the resource id, which the base calls back for in GetZuraResource.
 */
#pragma once

#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

/// A period in which something costs nothing. Its count is in minutes.
class DurationRewardData : public RewardData {
  ENGINE_TYPE(DurationRewardData, RewardData)

 public:
  int GetRewardCount() const override { return numberOfMinutes; }
  int GetDisplayOrder() const override { return 0; }
  // Fixed at one whatever the count, as 60 minutes are still one prize.
  int GetNumParticlesToCreate() const override { return 1; }
  std::optional<RewardResource> GetZuraResource() const override;
  std::string serializedQuantityParameterKey() const override { return "customNumberOfMinutes"; }

  int numberOfMinutes = 0;

 protected:
  std::string FormatQuantity(int amount) const override;
  void ApplyParameters(const Parameters& parameters) override {
    ReadQuantity(parameters, numberOfMinutes);
  }
};

class UnlimitedLivesRewardData : public DurationRewardData {
  ENGINE_TYPE(UnlimitedLivesRewardData, DurationRewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::UnlimitedLives; }
  std::string GetZuraResourceId() const override;
};

// boostId is part of the resource id, so it has to be set before GetZuraResource is called.
class UnlimitedBoostsRewardData : public DurationRewardData {
  ENGINE_TYPE(UnlimitedBoostsRewardData, DurationRewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::UnlimitedBoosts; }
  std::string GetZuraResourceId() const override;

  std::string boostId;  ///< Of a pre-level boost.
};

}  // namespace quillmoor
