/*
 * Turns store purchases into analytics events. `StorekitAnalytics` filters out purchases without a
 * receipt and orders it has already reported, then hands the rest to its provider.
 * `ZuraAnalyticsProvider` sends two events for a purchase, a transaction and an item action that
 * carries the transaction's id, so the transaction has to go first. The list of reported orders
 * lives in memory, so a new `StorekitAnalytics` starts with none.
 */
#include "sdk/purchase/analytics/StorekitAnalytics.h"

#include <algorithm>

#include "engine/reflect/Enum.h"
#include "sdk/analytics/IAnalyticsService.h"
#include "sdk/purchase/models/PriceUtils.h"

namespace sdk::storekit {
namespace {

namespace event = qv::analytics::event;

/// A code that analytics does not know is reported as dollars.
event::CurrencyType CurrencyOf(const std::string& code) {
  // Two cases end as dollars: a text that does not parse, and one that parses to the `Unknown`
  // member itself.
  const auto currency = engine::ParseEnum<event::CurrencyType>(code);
  return currency && *currency != event::CurrencyType::Unknown ? *currency
                                                               : event::CurrencyType::USD;
}

// Empty when the receipt object is missing or is not an Android one, since the cast then gives
// null.
std::string SignatureOf(const StorekitReceipt& receipt) {
  const auto* android = dynamic_cast<const AndroidStorekitReceipt*>(receipt.ReceiptObject.get());
  return android ? android->signature : std::string();
}

}  // namespace

// `Store` is declared before `_provider` and so is set first, while the argument still holds the
// provider; swapping the two members would read a pointer already moved from.
StorekitAnalytics::StorekitAnalytics(std::shared_ptr<IAnalyticsProvider> analyticsProvider)
    : Store(analyticsProvider->GetStore()), _provider(std::move(analyticsProvider)) {}

void StorekitAnalytics::TrackPurchase(const StorekitProduct& product) {
  if (!product.hasReceipt()) return;
  const std::string& orderId = product.Receipt->orderId;
  if (std::ranges::find(_trackedTransactions, orderId) != _trackedTransactions.end()) return;
  _provider->TrackMTX(product);
  if (product.Type == StorekitProductType::Subscription) _provider->TrackEvent(product);
  // Recorded last, so an order whose report threw is not taken for reported and can be tried
  // again.
  _trackedTransactions.push_back(orderId);
}

void ZuraAnalyticsProvider::TrackMTX(const StorekitProduct& product) {
  if (_store == StorekitStore::Fake) return;
  // Needs a product with a receipt; `TrackPurchase` has checked that before it calls.
  const StorekitReceipt& receipt = *product.Receipt;
  const auto details = _zuraProvider->GetProductDetails(product.ProductId);
  auto transaction = _zura->TransactionEventBuilder();
  transaction.StoreTransactionId(receipt.orderId)
      .ProductId(product.ProductId)
      .ExtendedPriceThousandth(static_cast<std::int32_t>(
          PriceUtils::ToThousandths(PriceUtils::GetFinalDoublePrice(product))))
      .IsoCurrencyCode(CurrencyOf(product.Currency))
      .IsoCountryCode(product.Country)
      .ProductDetails(details)
      .IsValid(true)
      .ValidatedAt(0)
      .Environment(_zuraProvider->GetExecutionEnvironment())
      .ProductBundleId(_zuraProvider->GetProductBundleId(product.ProductId));
  // Each store has its own receipt type: Amazon's also takes the user id, and Google's and
  // Flexion's take the signature.
  switch (_store) {
    case StorekitStore::Google:
      transaction.GoogleReceipt(
          std::make_shared<event::GoogleReceipt>(receipt.receipt, SignatureOf(receipt)));
      break;
    case StorekitStore::Amazon:
      transaction.AmazonReceipt(
          std::make_shared<event::AmazonReceipt>(product.UserId, receipt.receipt));
      break;
    case StorekitStore::iOS:
      transaction.AppleReceipt(std::make_shared<event::AppleReceipt>(receipt.receipt));
      break;
    case StorekitStore::FacebookCloud:
      transaction.FacebookReceipt(std::make_shared<event::FacebookReceipt>(receipt.receipt));
      break;
    case StorekitStore::Flexion:
      transaction.FlexionReceipt(std::make_shared<event::FlexionReceipt>(
          receipt.receipt, SignatureOf(receipt), _subMarket));
      break;
    // Already left at the top; listed so that the switch names the simulated store too.
    case StorekitStore::Fake:
      break;
  }
  if (const auto custom = _zuraProvider->GetCustomTransactionData(product.ProductId)) {
    for (const auto& [key, value] : *custom) transaction.AddCustomData(key, value);
  }
  // Sending yields the id that ties the item action below to this transaction.
  const event::UUID transactionId = transaction.Send();

  auto itemAction = _zura->ItemActionEventBuilder(event::Action::BuyWithIAP);
  itemAction.ItemDeltas(details)
      .ProductBundleId(_zuraProvider->GetProductBundleId(product.ProductId))
      .TransactionUUID(transactionId);
  if (const auto custom = _zuraProvider->GetCustomItemData(product.ProductId)) {
    for (const auto& [key, value] : *custom) itemAction.AddCustomData(key, value);
  }
  itemAction.Send();
}

// `product` may be null, and a deferred product may have no receipt yet, so each id is added only
// when it is there.
void ZuraAnalyticsProvider::TrackDeferred(const StorekitProduct* product) {
  const std::string reason = engine::EnumName(StorekitFailureReason::PaymentPending);
  auto error = _zura->AppErrorEventBuilder("transaction_failure");
  error.ErrorDescription(reason).AddCustomData("external_error_cd", reason);
  // A value that is not known is left out: analytics refuses the whole event over a null one.
  if (product) error.AddCustomData("product_id", product->ProductId);
  if (product && product->Receipt) {
    error.AddCustomData("store_transaction_id", product->Receipt->orderId);
  }
  error.Send();
}

}  // namespace sdk::storekit
