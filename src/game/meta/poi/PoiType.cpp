/*
 * Lists the kinds that IsFreeOfCharge accepts; a kind left out, such as LookExamine, is not free.
 */
#include "game/meta/poi/PoiType.h"

namespace quillmoor {

const OrderedSet<PoiType>& PoiTypeHelper::freeOfCharge() {
  static const OrderedSet<PoiType> kFree{PoiType::Free, PoiType::Automatic, PoiType::Travel,
                                         PoiType::TravelQuest, PoiType::Redeco};
  return kFree;
}

}  // namespace quillmoor
