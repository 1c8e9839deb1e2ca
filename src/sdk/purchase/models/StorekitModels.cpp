/*
 * Turns the products and receipts a store reports into typed records, and works out the prices and
 * times that callers use. The DescribeJson methods tie the fields to their JSON names. After a
 * NativeMessage has been populated, CastReceiptData has to run: it picks the transaction id used
 * for analytics and parses the nested receiptObjectJson text into a ReceiptObject. PurchaseStatus
 * and WasAcknowledged both rest on that object and fall back to UnspecifiedState and false without
 * it. The price helpers choose between the regular, the introductory and the free trial price.
 */
#include "sdk/purchase/models/StorekitModels.h"

#include <charconv>
#include <cmath>

#include "sdk/purchase/models/PriceUtils.h"

namespace sdk::storekit {
namespace {

// Both separators count as part of a price; a space, a sign or a letter does not, and so ends up
// in a currency run.
bool IsPriceCharacter(char c) { return (c >= '0' && c <= '9') || c == ',' || c == '.'; }

/// The culture-neutral reading: "," groups thousands, "." is the decimal point. Anything else,
/// and nothing at all, is 0.
double ParseNeutral(std::string_view text) {
  // Commas are dropped wherever they stand, so "1,234.50" is read as 1234.5 and "4,99" as 499.
  std::string digits;
  for (const char c : text) {
    if (c != ',') digits += c;
  }
  double value = 0;
  // from_chars ignores the locale, and the fixed format takes no exponent.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed);
  // The whole text must be used up: "1.2.3" stops after "1.2" and gives 0, as does an empty text,
  // which from_chars reports as an error.
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

/// Reads a store's receipt details as their own record, when there are any.
template <class Details>
std::shared_ptr<StorekitReceiptObject> ReadDetails(const std::string& json) {
  // The concrete type is needed while populating, so that the store's own fields are read; the
  // result is then held through the base. An exception from the JSON reader passes on to the
  // caller of CastReceiptData.
  auto details = std::make_shared<Details>();
  Populate(Json::Parse(json, "receipt details"), *details);
  return details;
}

void FillProduct(StorekitProduct& product, StorekitStore store) {
  // Also guards the dereference below, since hasReceipt is false for a null Receipt.
  if (!product.hasReceipt()) return;
  StorekitReceipt& receipt = *product.Receipt;
  // The order id is the default; Google and Flexion replace it with the receipt text.
  receipt.AnalyticsTransactionId = receipt.orderId;
  if (store == StorekitStore::Google || store == StorekitStore::Flexion) {
    receipt.AnalyticsTransactionId = receipt.receipt;
  }
  // The transaction id is already set by now, so a receipt without details still gets one.
  if (receipt.receiptObjectJson.empty()) return;
  switch (store) {
    case StorekitStore::Google:
    case StorekitStore::Amazon:
    case StorekitStore::Flexion:
      receipt.ReceiptObject = ReadDetails<AndroidStorekitReceipt>(receipt.receiptObjectJson);
      break;
    case StorekitStore::iOS:
      receipt.ReceiptObject = ReadDetails<AppleStorekitReceipt>(receipt.receiptObjectJson);
      break;
    // No details are parsed for these stores, so ReceiptObject keeps whatever it held before.
    case StorekitStore::FacebookCloud:
    case StorekitStore::Fake:
      break;
  }
}

}  // namespace

void StorekitReceiptObject::DescribeJson(JsonTable& table) {
  table.Member("purchaseState", purchaseState);
}

void AndroidStorekitReceipt::DescribeJson(JsonTable& table) {
  // The base call adds purchaseState, without which PurchaseStatus would see the default 0.
  StorekitReceiptObject::DescribeJson(table);
  SDK_JSON_MEMBERS(table, signature, packageName, purchaseTime, purchaseToken, autoRenewing,
                   acknowledged, subscriptionExpirationDate, subscriptionFreeTrialExpirationDate);
}

void AppleStorekitReceipt::DescribeJson(JsonTable& table) {
  StorekitReceiptObject::DescribeJson(table);
  SDK_JSON_MEMBERS(table, originalTransactionIdentifier, purchaseDate, originalPurchaseDate,
                   subscriptionExpirationDate, cancellationDate);
}

void FacebookStorekitReceipt::DescribeJson(JsonTable& table) {
  StorekitReceiptObject::DescribeJson(table);
  table.Member("signedRequest", signedRequest);
}

StorekitPurchaseStatus StorekitReceipt::PurchaseStatus() const {
  // The number is cast unchecked: one outside the enum equals none of the named states and so does
  // not count as Purchased.
  return ReceiptObject ? static_cast<StorekitPurchaseStatus>(ReceiptObject->purchaseState)
                       : StorekitPurchaseStatus::UnspecifiedState;
}

bool StorekitReceipt::WasAcknowledged() const {
  // The cast gives null both for missing details and for another store's record, so both answer
  // false.
  const auto* android = dynamic_cast<const AndroidStorekitReceipt*>(ReceiptObject.get());
  return android && android->acknowledged;
}

void StorekitReceipt::DescribeJson(JsonTable& table) {
  SDK_JSON_MEMBERS(table, productId, orderId, consumeToken, quantity, receipt,
                   AnalyticsTransactionId, shouldTrack, receiptObjectJson, ReceiptObject);
}

StorekitProduct::StorekitProduct(std::string productId) : ProductId(std::move(productId)) {}

StorekitProduct::StorekitProduct(std::string productId, std::shared_ptr<StorekitReceipt> receipt,
                                 StorekitProductType type)
    : ProductId(std::move(productId)), Receipt(std::move(receipt)), Type(type) {}

// The second text becomes only the receipt's AnalyticsTransactionId. The receipt text stays empty,
// so hasReceipt is still false for such a product.
StorekitProduct::StorekitProduct(std::string productId, std::string transactionId)
    : ProductId(std::move(productId)),
      Receipt(std::make_shared<StorekitReceipt>(std::move(transactionId))) {}

StorekitProduct::StorekitProduct(std::string title, std::string description, std::string currency,
                                 std::string price, std::string productId,
                                 std::shared_ptr<StorekitReceipt> receipt, StorekitProductType type)
    : StorekitProduct(std::move(productId), std::move(receipt), type) {
  Title = std::move(title);
  Description = std::move(description);
  Currency = std::move(currency);
  Price = std::move(price);
  // The first two letters of a three-letter currency code serve as the country: "USD" gives "US"
  // and "EUR" gives "EU". A code of another length gives "US".
  Country = Currency.size() == 3 ? Currency.substr(0, 2) : "US";
  bool symbolFound = false;
  // Splits the price text in one pass. "$1,234.50" gives the symbol "$", the PriceValue "1,234.50"
  // and the PriceDouble 1234.5.
  for (std::size_t i = 0; i < Price.size(); ++i) {
    if (IsPriceCharacter(Price[i])) {
      PriceValue += Price[i];
    } else if (!symbolFound) {
      // Takes the whole run up to the next price character, so a symbol of several bytes stays in
      // one piece and "US$ 4.99" gives "US$ " with its space. The outer loop then steps through
      // the same run again, where symbolFound makes it skip each byte; later runs are skipped too.
      std::size_t end = i;
      while (end < Price.size() && !IsPriceCharacter(Price[end])) ++end;
      CurrencySymbol = Price.substr(i, end - i);
      symbolFound = true;
    }
  }
  // A text without digits, such as "Free", leaves PriceValue empty and the number 0.
  PriceDouble = ParseNeutral(PriceValue);
}

bool StorekitProduct::hasReceipt() const { return Receipt && !Receipt->receipt.empty(); }

StorekitPurchaseStatus StorekitProduct::PurchaseStatus() const {
  return hasReceipt() ? Receipt->PurchaseStatus() : StorekitPurchaseStatus::UnspecifiedState;
}

void StorekitProduct::DescribeJson(JsonTable& table) {
  SDK_JSON_MEMBERS(table, Title, Description, Currency, CurrencySymbol, Country, Price, PriceValue,
                   PriceDouble, ProductId, IntroductoryPrice, IntroductoryPriceValue,
                   IntroductoryPriceDouble, IntroductoryPricePeriod, IntroductoryPriceCycles,
                   UserId, IsFreeTrial, Receipt, Type);
}

void NativeMessage::CastReceiptData(StorekitStore store) {
  // The single product and the list are filled independently, and null entries are skipped.
  if (StorekitProduct) FillProduct(*StorekitProduct, store);
  for (const StorekitProductPtr& product : StorekitProducts) {
    if (product) FillProduct(*product, store);
  }
}

void NativeMessage::DescribeJson(JsonTable& table) {
  SDK_JSON_MEMBERS(table, StorekitProduct, StorekitProducts, FailureReason, SubscriptionActive);
}

std::string PriceUtils::GetFinalPrice(const StorekitProduct& product) {
  // A free trial wins over an introductory price, which wins over the regular one.
  if (product.IsFreeTrial) return "0.00";
  // The introductory text decides, not its number, so an introductory price of "0.00" still counts
  // as present.
  return product.IntroductoryPriceValue.empty() ? product.PriceValue
                                                : product.IntroductoryPriceValue;
}

double PriceUtils::GetFinalDoublePrice(const StorekitProduct& product) {
  // Tests in the same order as GetFinalPrice, so that the text and the number describe the same
  // price; keep the two in step.
  if (product.IsFreeTrial) return 0;
  return product.IntroductoryPriceValue.empty() ? product.PriceDouble
                                                : product.IntroductoryPriceDouble;
}

// Rounds instead of truncating, because a product such as 19.99 * 100 can fall just below 1999 in
// binary and would lose a unit.
std::int64_t PriceUtils::ToHundredths(double price) { return std::llround(price * 100); }
std::int64_t PriceUtils::ToThousandths(double price) { return std::llround(price * 1000); }

std::chrono::milliseconds DateTimeHelper::GetUnixTimeSpan() {
  return std::chrono::milliseconds(engine::DateTime::UtcNow().ToUnixMilliseconds());
}

// The integer division drops the started second: 1999 ms gives 1.
std::int64_t DateTimeHelper::GetUnixTime() { return GetUnixTimeSpan().count() / 1000; }

std::int64_t DateTimeHelper::GetUnixTimeOf(const engine::DateTime& time) {
  return time.WithKind(engine::DateTimeKind::Utc).ToUnixSeconds();
}

}  // namespace sdk::storekit
