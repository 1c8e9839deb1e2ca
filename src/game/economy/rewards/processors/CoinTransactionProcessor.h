#pragma once

#include "game/Game.h"

namespace quillmoor {

class CoinRewardData;

/// Grants coins, and tells the missions that count them.
class CoinTransactionProcessor {
 public:
  /// With the number granted.
  static inline Event<int> OnCoinTransactionExecuted;

  static Task<bool> ProcessReward(Shared<CoinRewardData> reward);
};

}  // namespace quillmoor
