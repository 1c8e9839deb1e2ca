#pragma once

#include "game/Game.h"
#include "game/economy/rewards/TransactionType.h"

namespace quillmoor {

class RewardData;

/// Something that is sold for money.
class Product : public Object, public ITransaction {
 public:
  TransactionType GetTransactionType() const override { return TransactionType::Product; }
  Shared<RewardData> GetRewardData() const {
    NotBuiltYet("store");
    return nullptr;
  }
};

/// The in-app store.
class Store : public Object {
 public:
  /// Tells the platform's store that the purchase was delivered.
  Task<bool> ConsumeProduct(Shared<Product> product) {
    NotBuiltYet("store");
    return CompletedTask(false);
  }
};

}  // namespace quillmoor
