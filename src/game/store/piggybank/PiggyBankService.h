#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Fills the piggy bank as levels are won, and sells it.
class PiggyBankService : public Object {
 public:
  int GetPurchasedCoins() const {
    NotBuiltYet("store");
    return 0;
  }
};

}  // namespace quillmoor
