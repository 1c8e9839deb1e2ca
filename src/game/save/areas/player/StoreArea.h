#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The purchase history, the payer status, and what the offers and the piggy bank remember.
/// Integer amounts are US cents; floating-point amounts are US dollars.
class Store : SaveArea {
 public:
  Store(Shared<ZRSlot> record, const Json& jsonDict);

  PayerStatus GetPayerStatus() const { return slot->store.payerStatus; }
  void SetPayerStatus(PayerStatus status) { slot->store.payerStatus = status; }

  /// Records a validated purchase.
  void AddProductPurchased(std::string productUID, int priceWithinRegion, int priceInUSD,
                           std::string dateOfTransaction, std::string orderID);

  /// The paid purchases whose goods were being given when the game last wrote its save.
  const std::vector<OrderBeingGranted>& GetOrdersBeingGranted() const {
    return slot->store.ordersBeingGranted;
  }
  bool IsBeingGranted(const OrderBeingGranted& order) const;
  /// Once for each order.
  void AddOrderBeingGranted(const OrderBeingGranted& order);
  void RemoveOrderBeingGranted(const OrderBeingGranted& order);

  bool DoesTodaysDateExistInRecords(DateTime date) const;
  /// The last day's record when it is of that date, else null. Valid until the next purchase.
  DayTotalTransactionRecord* GetDayTotalTransactionRecordForToday(DateTime date) const;
  /// The earliest date when nothing was bought.
  DateTime GetLastTransactionDateTime() const;

  float GetMostRecentTransactionPriceUSD() const;
  float GetHighestTransactionPriceToDateUSD() const;
  int GetAverageTransactionPriceToDateUSD() const;
  int GetTotalAmountSpentAsInt() const { return slot->store.totalAmountSpentOnProducts; }
  double GetTotalAmountSpentAsDouble() const { return GetTotalAmountSpentAsInt() / 100.0; }
  void SetTotalAmountSpent(int cents) { slot->store.totalAmountSpentOnProducts = cents; }
  void SetTotalCountOfPurchases(int count) { slot->store.totalCountOfPurchases = count; }
  /// Also drops the day records that are older.
  float GetSpentAmountInThePast30DaysInUSD();

  Shared<ShownPromotionInfo> GetPromotionShownInfo(std::string_view productId) const;
  /// None when the product already has a record.
  Shared<ShownPromotionInfo> CreateAndStorePromotionInfo(std::string_view productId);
  void RemovePromotionInfo(std::string_view productId);
  /// Drops the offers that have not been shown for six months.
  void ClearOldSalesFromMemoryCard();

  Shared<PiggyBankMemoryCardRecord> GetPiggyBankMemoryCardRecord() const;

 private:
  void AddToDayTotals(int priceInUSD);
};

}  // namespace quillmoor::save
