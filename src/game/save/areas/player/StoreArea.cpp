/*
 * Loads the store section of a save into the shared slot, then keeps it current as purchases,
 * pending orders and promotions change. A purchase replaces the last transaction, raises the
 * lifetime totals and is added to that day's total; the thirty-day query later sums the day
 * totals. Day records are appended as time passes and the code relies on that order: today is
 * looked for at the back, and old days leave from the front.
 */
#include "game/save/areas/player/StoreArea.h"

#include <algorithm>

#include "game/save/record/StoredFields.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor::save {

namespace {

constexpr int kDaysOnRecord = 30;

// The cast comes before the division so that the cents survive: 1999 gives 19.99, where integer
// division would give 19.
float ToDollars(int cents) { return static_cast<float>(cents) / 100; }

/// A damaged date counts as long ago, so that it cannot stand in the way of a purchase.
DateTime ReadDate(const std::string& text) {
  // In the day list, a damaged record therefore does not match today, and the thirty-day query
  // drops it once it is at the front.
  return TimeConstants::TryFromUniversalString(text).value_or(DateTime::MinValue());
}

}  // namespace

Store::Store(Shared<ZRSlot> record, const Json& jsonDict) : SaveArea(std::move(record)) {
  const Json& stored = jsonDict["store"];
  const StoredFields fields(stored);
  StoreSlot& store = slot->store;
  // Left untouched when the key is absent; the getters for the last transaction test for that.
  if (stored.Contains("lastTransactionRecord")) {
    store.lastTransactionRecord = TransactionRecord::FromJson(stored["lastTransactionRecord"]);
  }
  for (const Json& day : fields.Objects("dayTotalTransactionRecords")) {
    store.dayTotalTransactionRecords.push_back(DayTotalTransactionRecord::FromJson(day));
  }
  for (const auto& [key, promotion] : fields.Members("showedPromotionsInfo")) {
    const auto info = MakeShared<ShownPromotionInfo>(ShownPromotionInfo::FromJson(promotion));
    // Filed under the record's own uid, not the key it was stored under. If two records share a
    // uid, the later one wins.
    store.showedPromotionsInfo[info->uid] = info;
  }
  fields.Read("payerStatus", store.payerStatus)
      .Read("totalAmountSpentOnProducts", store.totalAmountSpentOnProducts)
      .Read("totalCountOfPurchases", store.totalCountOfPurchases)
      .Read("priceOfHighestTransactionToDateUSD", store.priceOfHighestTransactionToDateUSD);
  store.piggyBankMemoryCardRecord =
      PiggyBankMemoryCardRecord::FromJson(stored["piggyBankMemoryCardRecord"]);
  for (const Json& order : fields.Objects("ordersBeingGranted")) {
    OrderBeingGranted read = OrderBeingGranted::FromJson(order);
    // The check runs against the list being filled, so an order saved twice is kept once. An order
    // without a store UID is dropped.
    if (!read.externalStoreUID.empty() && !IsBeingGranted(read))
      store.ordersBeingGranted.push_back(read);
  }
}

bool Store::IsBeingGranted(const OrderBeingGranted& order) const {
  // An order is the same only when both ids match; its other fields are not compared.
  return std::ranges::any_of(slot->store.ordersBeingGranted, [&](const OrderBeingGranted& kept) {
    return kept.externalStoreUID == order.externalStoreUID && kept.orderID == order.orderID;
  });
}

void Store::AddOrderBeingGranted(const OrderBeingGranted& order) {
  if (!IsBeingGranted(order)) slot->store.ordersBeingGranted.push_back(order);
}

void Store::RemoveOrderBeingGranted(const OrderBeingGranted& order) {
  // Does nothing when the order is not in the list, so a repeated call does no harm.
  std::erase_if(slot->store.ordersBeingGranted, [&](const OrderBeingGranted& kept) {
    return kept.externalStoreUID == order.externalStoreUID && kept.orderID == order.orderID;
  });
}

void Store::AddProductPurchased(std::string productUID, int priceWithinRegion, int priceInUSD,
                                std::string dateOfTransaction, std::string orderID) {
  StoreSlot& store = slot->store;
  // The strings are moved into the record, so nothing below may use these parameters again.
  store.lastTransactionRecord = {std::move(productUID), priceWithinRegion, priceInUSD,
                                 std::move(dateOfTransaction), std::move(orderID)};
  store.totalAmountSpentOnProducts += priceInUSD;
  ++store.totalCountOfPurchases;
  store.priceOfHighestTransactionToDateUSD =
      std::max(store.priceOfHighestTransactionToDateUSD, priceInUSD);
  AddToDayTotals(priceInUSD);
  // Only a NonPayer is promoted; a player with another status keeps it.
  if (store.payerStatus == PayerStatus::NonPayer) store.payerStatus = PayerStatus::Payer;
}

void Store::AddToDayTotals(int priceInUSD) {
  // Without the time service there is no date to file the amount under. The lifetime totals,
  // raised by the caller beforehand, still include it.
  const auto timeService = Service::Get<TimeService>();
  if (!timeService) return;
  const DateTime now = timeService->UtcNow();
  auto& days = slot->store.dayTotalTransactionRecords;
  if (DayTotalTransactionRecord* today = GetDayTotalTransactionRecordForToday(now)) {
    today->spent += priceInUSD;
  } else {
    days.push_back({TimeConstants::ToUniversalString(now), priceInUSD});
  }
  // A call appends one record at most, so dropping one is enough: a 31st day pushes out the
  // oldest.
  if (std::ssize(days) > kDaysOnRecord) days.erase(days.begin());
}

bool Store::DoesTodaysDateExistInRecords(DateTime date) const {
  const auto& days = slot->store.dayTotalTransactionRecords;
  // Checking the last record is enough because days are appended in order. Date() cuts off the
  // time, so 09:00 and 23:00 of one day match.
  return !days.empty() && ReadDate(days.back().date).Date() == date.Date();
}

DayTotalTransactionRecord* Store::GetDayTotalTransactionRecordForToday(DateTime date) const {
  return DoesTodaysDateExistInRecords(date) ? &slot->store.dayTotalTransactionRecords.back()
                                            : nullptr;
}

DateTime Store::GetLastTransactionDateTime() const {
  const auto& last = slot->store.lastTransactionRecord;
  return last ? ReadDate(last->dateTimeOfTransactionUTCTime) : DateTime::MinValue();
}

float Store::GetMostRecentTransactionPriceUSD() const {
  const auto& last = slot->store.lastTransactionRecord;
  return last ? ToDollars(last->priceInCentesimalUnitsWithinUSD) : 0;
}

float Store::GetHighestTransactionPriceToDateUSD() const {
  return ToDollars(slot->store.priceOfHighestTransactionToDateUSD);
}

int Store::GetAverageTransactionPriceToDateUSD() const {
  const int count = slot->store.totalCountOfPurchases;
  // The guard prevents a division by zero. The result is in whole cents, rounded towards zero:
  // 1000 cents over 3 purchases gives 333.
  return count < 1 ? 0 : GetTotalAmountSpentAsInt() / count;
}

float Store::GetSpentAmountInThePast30DaysInUSD() {
  const auto timeService = Service::Get<TimeService>();
  const DateTime now = timeService ? timeService->UtcNow() : DateTime::UtcNow();
  auto& days = slot->store.dayTotalTransactionRecords;
  // Stops at the first recent record, as those behind it are newer. A record exactly 30 days old
  // still counts; one of 31 days is dropped.
  while (!days.empty() &&
         TimeService::DaysSince(ReadDate(days.front().date), now) > kDaysOnRecord) {
    days.erase(days.begin());
  }
  int cents = 0;
  for (const DayTotalTransactionRecord& day : days) cents += day.spent;
  return ToDollars(cents);
}

Shared<ShownPromotionInfo> Store::GetPromotionShownInfo(std::string_view productId) const {
  return slot->store.showedPromotionsInfo.GetOr(productId);
}

Shared<ShownPromotionInfo> Store::CreateAndStorePromotionInfo(std::string_view productId) {
  if (GetPromotionShownInfo(productId)) return nullptr;
  const auto info = MakeShared<ShownPromotionInfo>();
  info->uid = productId;
  // The map and the caller share one object, so what the caller then writes into it lands in the
  // save slot.
  return slot->store.showedPromotionsInfo[productId] = info;
}

void Store::RemovePromotionInfo(std::string_view productId) {
  slot->store.showedPromotionsInfo.erase(productId);
}

void Store::ClearOldSalesFromMemoryCard() {
  // Both times must lie before the cut-off: an offer first shown long ago but seen recently stays.
  slot->store.showedPromotionsInfo.EraseIf([cutOff = CleanUpCutOff()](const auto& entry) {
    return entry.second->initialTimeShown < cutOff && entry.second->lastTimeShown < cutOff;
  });
}

Shared<PiggyBankMemoryCardRecord> Store::GetPiggyBankMemoryCardRecord() const {
  return Member(slot, slot->store.piggyBankMemoryCardRecord);
}

}  // namespace quillmoor::save
