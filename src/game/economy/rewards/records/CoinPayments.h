#pragma once

#include "game/Game.h"
#include "game/economy/rewards/TransactionType.h"

namespace quillmoor {

class StackedExtenderOffer;

/// A payment in coins.
class PayWithCoinsTransactionData : public Object, public ITransaction {
 public:
  explicit PayWithCoinsTransactionData(int amount = 0) : debitAmount(amount) {}
  TransactionType GetTransactionType() const override { return TransactionType::PayWithCoins; }

  int debitAmount;
};

/// The purchase of more moves for the level that is about to be lost.
class ExtenderOfferTransactionData : public Object, public ITransaction {
 public:
  TransactionType GetTransactionType() const override { return TransactionType::ExtenderOffer; }

  Shared<StackedExtenderOffer> stackedExtenderOffer;
  std::string extenderTypeId;
};

}  // namespace quillmoor
