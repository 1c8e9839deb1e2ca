#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/Game.h"

namespace quillmoor {

/// What a point of interest asks of the player, as quest data stores it.
enum class PoiType {
  Free = 0,
  StarCost = 1,
  Automatic = 2,
  Travel = 3,
  LookExamine = 4,
  TravelQuest = 5,
  Redeco = 6,
  VastmarkEstatePurchase = 7,
  VastmarkEstateRedeco = 8,
};

class PoiTypeHelper {
 public:
  /// The kinds that never charge.
  static const OrderedSet<PoiType>& freeOfCharge();
  static bool IsFreeOfCharge(PoiType type) { return freeOfCharge().contains(type); }
};

}  // namespace quillmoor
