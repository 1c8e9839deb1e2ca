#pragma once

#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"

namespace quillmoor {

/// Fills the piggy bank as levels are won, and sells it.
class PiggyBankService : public Object {
 public:
  void AddCoins(int /*coins*/, MessagedDifficultyCategory /*difficultyCategory*/) {
    NotBuiltYet("store");
  }
  bool IsActive(bool /*matchLevel*/) const {
    NotBuiltYet("store");
    return false;
  }
  Task<> RunPiggyBankMatch3CollectCoinsAnimation() {
    NotBuiltYet("store");
    return CompletedTask();
  }
  int GetPurchasedCoins() const {
    NotBuiltYet("store");
    return 0;
  }
};

}  // namespace quillmoor
