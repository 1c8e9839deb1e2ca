#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"
#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

/// The gifts that the player has received, so that each is granted once.
class GiftsSaveData : SaveArea {
 public:
  static constexpr char GIFTS_SAVE_KEY[] = "gifts";
  static constexpr char GIFTS_RECEIVED_KEY[] = "giftsReceived";

  GiftsSaveData(Shared<ZRSlot> record, const Json& jsonDict) : SaveArea(std::move(record)) {
    StoredFields(jsonDict[GIFTS_SAVE_KEY]).Read(GIFTS_RECEIVED_KEY, slot->gifts.giftsReceived);
  }

  bool HasReceivedGift(std::string_view giftId) const {
    return Holds(slot->gifts.giftsReceived, giftId);
  }
  void RecordGiftReceived(std::string_view giftId) { AddUnique(slot->gifts.giftsReceived, giftId); }
};

}  // namespace quillmoor::save
