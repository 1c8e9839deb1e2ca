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
  /// With the product and how the player came to buy it.
  Event<Shared<Product>, const std::string&> OnIAPPurchaseStarted;
  /// With the product and what went wrong.
  Event<Shared<Product>, const std::string&> OnIAPPurchaseFailed, OnIAPConsumeFailed;
  Event<Shared<Product>> OnIAPConsumeSuccessful;

  /// Tells the platform's store that the purchase was delivered.
  Task<bool> ConsumeProduct(Shared<Product> product) {
    NotBuiltYet("store");
    return CompletedTask(false);
  }
};

}  // namespace quillmoor
