/*
 * Describes an offer's price, moves, boosts and tier id to the engine's reflection.
 */
#include "game/config/extenders/StackedExtenderOffer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"

namespace quillmoor {

ENGINE_DESCRIBE(StackedExtenderOffer) {
  ENGINE_FIELDS(offerAmount, offerMoves, offerBoosts, zuraTierId);
}

}  // namespace quillmoor
