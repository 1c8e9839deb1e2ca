#pragma once

#include "game/economy/rewards/TransactionType.h"
#include "game/ui/windows/tophud/HudElement.h"

namespace quillmoor {

class MetaGameUtil {
 public:
  /// The counter of the top HUD that a reward of this type goes to.
  static constexpr HudElement TransactionTypeToHudElement(TransactionType type) {
    switch (type) {
      case TransactionType::Coin:
        return HudElement::Coins;
      case TransactionType::Star:
        return HudElement::Stars;
      case TransactionType::Life:
      case TransactionType::UnlimitedLives:
        return HudElement::Lives;
      default:
        return HudElement::None;
    }
  }
};

}  // namespace quillmoor
