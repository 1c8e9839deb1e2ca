/*
 * Rebuilds the store's records from their stored objects. Each `FromJson` starts with a default
 * record and reads over it, so an absent member keeps the default. The field names are the keys,
 * as they are for the writers in ZRSlot.cpp, so a new field has to be added to both lists.
 */
#include "game/save/record/StoreSlot.h"

#include "game/save/record/StoredFields.h"

namespace quillmoor {

TransactionRecord TransactionRecord::FromJson(const Json& dict) {
  TransactionRecord record;
  QUILLMOOR_READ_STORED(StoredFields(dict), record, externalStoreUID,
                        priceInCentesimalUnitsWithinRegion, priceInCentesimalUnitsWithinUSD,
                        dateTimeOfTransactionUTCTime, orderID);
  return record;
}

OrderBeingGranted OrderBeingGranted::FromJson(const Json& dict) {
  OrderBeingGranted order;
  QUILLMOOR_READ_STORED(StoredFields(dict), order, externalStoreUID, orderID);
  return order;
}

DayTotalTransactionRecord DayTotalTransactionRecord::FromJson(const Json& dict) {
  DayTotalTransactionRecord record;
  QUILLMOOR_READ_STORED(StoredFields(dict), record, date, spent);
  return record;
}

ShownPromotionInfo ShownPromotionInfo::FromJson(const Json& dict) {
  ShownPromotionInfo info;
  // Has to come before the read: a stored time replaces the current one, and an entry without
  // times counts as shown now.
  info.lastTimeShown = info.initialTimeShown = DateTime::UtcNow();
  QUILLMOOR_READ_STORED(StoredFields(dict), info, uid, lastTimeShown, initialTimeShown,
                        numberOfTimesApplicationBootSinceShown, numberOfTimesPromotionDisplayed,
                        numberOfTimesPurchased, storeState);
  return info;
}

void ShownPromotionInfo::SavePromotionAsShown(std::optional<DateTime> targetTime) {
  // Moves only the start time; `lastTimeShown` and the counters keep their values.
  initialTimeShown = targetTime.value_or(DateTime::UtcNow());
}

PiggyBankMemoryCardRecord PiggyBankMemoryCardRecord::FromJson(const Json& dict) {
  PiggyBankMemoryCardRecord record;
  // Without a stored tier, `activeTierIndex` stays at -1, while the config index falls back to 0.
  QUILLMOOR_READ_STORED(StoredFields(dict), record, activeTierIndex, activeConfigIndex,
                        accumulatedCoins, purchasedCoins, popupSurfacedTimes, waitingToStart,
                        startDate);
  return record;
}

}  // namespace quillmoor
