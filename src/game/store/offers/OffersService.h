#pragma once

#include "game/store/Store.h"

namespace quillmoor {

/// A product that is sold to some players for a time.
class Offer : public Object, public ITransaction {
 public:
  TransactionType GetTransactionType() const override { return TransactionType::Offer; }

  Shared<Product> product;
};

/// Chooses and sells the offers.
class OffersService : public Object {
 public:
  Task<bool> ConsumeOffer(Shared<Offer> offer) {
    NotBuiltYet("store");
    return CompletedTask(false);
  }
};

}  // namespace quillmoor
