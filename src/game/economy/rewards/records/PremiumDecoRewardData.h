/*
 * Declares the reward for one decoration: its count is fixed at 1, and both its resource id and
 * its text come from the decoChoice it shares.
 */
#pragma once

#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

/// A premium decoration, for free.
class PremiumDecoRewardData : public RewardData {
  ENGINE_TYPE(PremiumDecoRewardData, RewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::PremiumDeco; }
  int GetRewardCount() const override { return 1; }
  std::string GetZuraResourceId() const override;
  std::optional<RewardResource> GetZuraResource() const override;

  Shared<DecoChoice> decoChoice;

 protected:
  /// The decoration's name.
  std::string FormatQuantity(int amount) const override;
};

}  // namespace quillmoor
