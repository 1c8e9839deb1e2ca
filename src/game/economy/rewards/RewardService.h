#pragma once

#include "game/Game.h"

namespace quillmoor {

class ITransaction;

/// The one way to grant anything.
class RewardService : public Object {
 public:
  /// The transaction, and whether it is the root of its sequence.
  static inline Event<Shared<ITransaction>, bool> OnRewardServiceConsumedTransactionSuccessfully;
};

}  // namespace quillmoor
