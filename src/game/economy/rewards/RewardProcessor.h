#pragma once

#include "game/Game.h"
#include "game/economy/rewards/TransactionType.h"

namespace quillmoor {

/// Registers how one type of transaction is applied, as a constant beside its function:
///
///     Task<bool> GrantStars(Shared<StarRewardData> reward);
///     const RewardProcessor kStar(TransactionType::Star, GrantStars);
///
/// The function says whether it applied the transaction, and leaves saving to `RewardService`. A
/// transaction of another class than it takes is refused.
class RewardProcessor {
 public:
  template <class Record>
  RewardProcessor(TransactionType type, Task<bool> (*process)(Shared<Record>))
      : _process([process](const Shared<ITransaction>& transaction) {
          const Shared<Record> record = transaction.As<Record>();
          return record ? process(record) : CompletedTask(false);
        }) {
    Registry().try_emplace(type, this);
  }
  RewardProcessor(const RewardProcessor&) = delete;

  /// Null for a type that cannot be granted.
  static const RewardProcessor* Find(TransactionType type);
  Task<bool> ProcessReward(const Shared<ITransaction>& transaction) const {
    return _process(transaction);
  }

 private:
  static std::map<TransactionType, const RewardProcessor*>& Registry();

  std::function<Task<bool>(const Shared<ITransaction>&)> _process;
};

}  // namespace quillmoor
