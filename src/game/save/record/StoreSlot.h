#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

enum class PayerStatus { NonPayer = 1, Payer = 2, All = 3 };
enum class NonStoreSaleState { NonActive, Active, Completed, Expired };

/// A validated purchase. Prices are in hundredths of their currency.
struct TransactionRecord {
  static TransactionRecord FromJson(const Json& dict);

  std::string externalStoreUID;
  int priceInCentesimalUnitsWithinRegion = 0;
  int priceInCentesimalUnitsWithinUSD = 0;
  std::string dateTimeOfTransactionUTCTime;
  std::string orderID;
};

/// A paid purchase whose goods are being given: written before the store is asked to consume it,
/// and cleared in the same save as its goods. One found at a start that the store no longer holds
/// was consumed and never granted.
struct OrderBeingGranted {
  static OrderBeingGranted FromJson(const Json& dict);

  std::string externalStoreUID;
  std::string orderID;  ///< Empty when the receipt named none; the product then stands for it.
};

/// The US cents spent on one day.
struct DayTotalTransactionRecord {
  static DayTotalTransactionRecord FromJson(const Json& dict);

  std::string date;
  int spent = 0;
};

/// What the game remembers of an offer that it has shown.
struct ShownPromotionInfo {
  static ShownPromotionInfo FromJson(const Json& dict);

  /// Records the first showing, at the device's time unless one is given.
  void SavePromotionAsShown(std::optional<DateTime> targetTime = {});
  void IncrementPromotionBootCount() { ++numberOfTimesApplicationBootSinceShown; }
  void IncrementPromotionDisplayCount() { ++numberOfTimesPromotionDisplayed; }
  void IncrementNumberOfTimesPurchased() { ++numberOfTimesPurchased; }

  std::string uid;
  DateTime lastTimeShown;
  DateTime initialTimeShown;
  int numberOfTimesApplicationBootSinceShown = 0;
  int numberOfTimesPromotionDisplayed = 0;
  int numberOfTimesPurchased = 0;
  NonStoreSaleState storeState = NonStoreSaleState::NonActive;
};

struct PiggyBankMemoryCardRecord {
  static PiggyBankMemoryCardRecord FromJson(const Json& dict);

  DateTime GetStartDate() const { return startDate; }
  void SetStartDate(DateTime date) { startDate = date; }

  int activeTierIndex = -1;
  int activeConfigIndex = 0;
  int accumulatedCoins = 0;
  int purchasedCoins = 0;
  int popupSurfacedTimes = 0;
  bool waitingToStart = false;
  DateTime startDate;
};

/// The purchase history, and what the offers and the piggy bank remember. Amounts are US cents.
struct StoreSlot {
  std::optional<TransactionRecord> lastTransactionRecord;
  std::vector<DayTotalTransactionRecord> dayTotalTransactionRecords;  ///< Oldest first.
  OrderedMap<std::string, Shared<ShownPromotionInfo>> showedPromotionsInfo;
  PayerStatus payerStatus = PayerStatus::NonPayer;
  int totalAmountSpentOnProducts = 0;
  int totalCountOfPurchases = 0;
  int priceOfHighestTransactionToDateUSD = 0;
  PiggyBankMemoryCardRecord piggyBankMemoryCardRecord;
  std::vector<OrderBeingGranted> ordersBeingGranted;
};

}  // namespace quillmoor
