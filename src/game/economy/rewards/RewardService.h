#pragma once

#include "game/Game.h"
#include "game/economy/rewards/TransactionType.h"

namespace quillmoor {

/// The one way to grant anything.
class RewardService : public Object {
 public:
  /// The transaction, and whether it is the root of its sequence. Raised before the save is
  /// written.
  static inline Event<Shared<ITransaction>, bool> OnRewardServiceConsumedTransactionSuccessfully;

  explicit RewardService(Shared<MemoryCard> memoryCard) : _memoryCard(std::move(memoryCard)) {}

  /// Applies the transaction and saves; false when it was refused. The inventory changes a frame
  /// later at the earliest. Only a grant nested in another is not a root.
  Task<bool> ConsumeReward(Shared<ITransaction> transaction, bool rootOfConsumeSequence = true);

  /// Whether there is a transaction, and a processor for its type.
  static bool CanProcess(const Shared<ITransaction>& transaction);

 private:
  Shared<MemoryCard> _memoryCard;
};

}  // namespace quillmoor
