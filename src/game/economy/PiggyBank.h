#pragma once

#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"

namespace quillmoor {

/// The piggy bank as the rest of the game asks after it: what it holds, the coins that a won level
/// drops into it and its show of them after the win. The store's piggy bank registers itself under
/// this type once it starts; until then `Service::Get<PiggyBank>()` is empty and there is no bank.
class PiggyBank {
 public:
  virtual ~PiggyBank() = default;

  /// Running, with the player past the level limit (or at it, with `matchLevel`) and over 12.
  virtual bool IsActive(bool matchLevel) const = 0;
  virtual int GetCoinsTotal() const = 0;
  /// What the bank held when it was last bought.
  virtual int GetPurchasedCoins() const = 0;
  /// The coins won in a level; the bank takes its share.
  virtual void AddCoins(int coins, MessagedDifficultyCategory difficultyCategory) = 0;
  /// Shows the coins that the won level dropped in; done once the show has closed.
  virtual Task<> RunPiggyBankMatch3CollectCoinsAnimation() = 0;
};

}  // namespace quillmoor
