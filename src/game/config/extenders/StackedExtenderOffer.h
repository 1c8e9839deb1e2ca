#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// One step of the offers of more moves.
class StackedExtenderOffer : public Asset {
  ENGINE_TYPE(StackedExtenderOffer, Asset)

 public:
  int offerAmount = 0;  ///< Its price in coins.
  int offerMoves = 0;
  std::vector<Shared<InGameBoostConfig>> offerBoosts;
  std::string zuraTierId;
};

}  // namespace quillmoor
