#include "game/save/record/StoreSlot.h"

#include "game/save/record/StoredFields.h"

namespace quillmoor {

TransactionRecord TransactionRecord::FromJson(const Json& dict) {
  TransactionRecord record;
  StoredFields(dict)
      .Read("externalStoreUID", record.externalStoreUID)
      .Read("priceInCentesimalUnitsWithinRegion", record.priceInCentesimalUnitsWithinRegion)
      .Read("priceInCentesimalUnitsWithinUSD", record.priceInCentesimalUnitsWithinUSD)
      .Read("dateTimeOfTransactionUTCTime", record.dateTimeOfTransactionUTCTime)
      .Read("orderID", record.orderID);
  return record;
}

OrderBeingGranted OrderBeingGranted::FromJson(const Json& dict) {
  OrderBeingGranted order;
  StoredFields(dict)
      .Read("externalStoreUID", order.externalStoreUID)
      .Read("orderID", order.orderID);
  return order;
}

DayTotalTransactionRecord DayTotalTransactionRecord::FromJson(const Json& dict) {
  DayTotalTransactionRecord record;
  StoredFields(dict).Read("date", record.date).Read("spent", record.spent);
  return record;
}

ShownPromotionInfo ShownPromotionInfo::FromJson(const Json& dict) {
  ShownPromotionInfo info;
  info.lastTimeShown = info.initialTimeShown = DateTime::UtcNow();
  StoredFields(dict)
      .Read("uid", info.uid)
      .Read("lastTimeShown", info.lastTimeShown)
      .Read("initialTimeShown", info.initialTimeShown)
      .Read("numberOfTimesApplicationBootSinceShown", info.numberOfTimesApplicationBootSinceShown)
      .Read("numberOfTimesPromotionDisplayed", info.numberOfTimesPromotionDisplayed)
      .Read("numberOfTimesPurchased", info.numberOfTimesPurchased)
      .Read("storeState", info.storeState);
  return info;
}

void ShownPromotionInfo::SavePromotionAsShown(std::optional<DateTime> targetTime) {
  initialTimeShown = targetTime.value_or(DateTime::UtcNow());
}

PiggyBankMemoryCardRecord PiggyBankMemoryCardRecord::FromJson(const Json& dict) {
  PiggyBankMemoryCardRecord record;
  StoredFields(dict)
      .Read("activeTierIndex", record.activeTierIndex)
      .Read("activeConfigIndex", record.activeConfigIndex)
      .Read("accumulatedCoins", record.accumulatedCoins)
      .Read("purchasedCoins", record.purchasedCoins)
      .Read("popupSurfacedTimes", record.popupSurfacedTimes)
      .Read("waitingToStart", record.waitingToStart)
      .Read("startDate", record.startDate);
  return record;
}

}  // namespace quillmoor
