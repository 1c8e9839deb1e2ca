// Real-money purchases, reported once the player has been given them.
#include "engine/reflect/Enum.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/store/offers/OffersService.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace quillmoor {
namespace {

namespace event = qv::analytics::event;

constexpr char kSubCategory[] = "sub_category";

/// An unknown code is reported as the first currency, dollars.
event::CurrencyType CurrencyOf(const std::string& code) {
  const auto currency = ParseEnum<event::CurrencyType>(code);
  return currency ? *currency : event::CurrencyType::USD;
}

}  // namespace

// Opens the record that the later handlers fill, read and remove. Without it
// HandleOnTransactionConsumed reports nothing for the product.
void ZuraService::HandleOnIAPPurchaseStarted(Shared<Product> product,
                                             const std::string& arrivedBy) {
  // A second start for a product that is still pending changes nothing, so the record keeps the
  // location of the first request.
  if (!product || _pendingProductToTransactionRecords.contains(product)) return;
  _pendingProductToTransactionRecords.emplace(
      product, IAPTransactionRecord{.pendingProductToPurchaseAndConsume = product,
                                    .requestLocation = arrivedBy});
}

// A failure that names a recorded product removes just that record. With a null product, or one
// that has no record, there is nothing to match, so the whole map is emptied.
void ZuraService::HandleOnIAPPurchaseFailed(Shared<Product> product, Shared<StoreFailure>) {
  if (product && _pendingProductToTransactionRecords.erase(product)) return;
  _pendingProductToTransactionRecords.clear();
}

// Stores the receipt in the pending record, where SendIAPTransactionEvent looks for it. It has to
// arrive before HandleOnTransactionConsumed, which drops the purchase unreported when the receipt
// is still null.
void ZuraService::HandleOnIAPConsumeSuccessful(Shared<Product> product) {
  const auto record = _pendingProductToTransactionRecords.find(product);
  if (record != _pendingProductToTransactionRecords.end()) {
    record->second.productReceipt = product->GetProductReceipt();
  }
}

void ZuraService::HandleOnIAPConsumeFailed(Shared<Product> product, Shared<StoreFailure>) {
  _pendingProductToTransactionRecords.erase(product);
}

void ZuraService::HandleOnTransactionConsumed(Shared<ITransaction> transaction, bool) {
  Shared<Product> product = transaction.As<Product>();
  // An offer is reported as the product it wraps, because the pending records are keyed by
  // product.
  if (const auto offer = transaction.As<Offer>()) product = offer->GetProduct();
  if (!product || !_pendingProductToTransactionRecords.contains(product)) return;
  // The record must outlive both sends: the first reads its receipt, the second its request
  // location. The second event goes out only when the first returned an id, since it carries that
  // id to link the two.
  const std::optional<event::UUID> sent = SendIAPTransactionEvent(product);
  if (sent) SendBuyWithIAPEvent(product, *sent);
  _pendingProductToTransactionRecords.erase(product);
}

// Builds one balance change for each prize that maps to a resource. Both purchase events call it,
// so they list the same prizes in the same order.
std::vector<std::shared_ptr<event::BalanceChange>> ZuraService::PurchaseChanges(
    const Shared<Product>& product) const {
  std::vector<std::shared_ptr<event::BalanceChange>> changes;
  // A product that grants one thing, such as a pack of coins, is its own only prize.
  const Shared<RewardData> reward = product->GetRewardData();
  const auto bundle = reward.As<MultiPrizeRewardData>();
  // A lone reward is wrapped in a vector of one, so bundles and single rewards share the loop. The
  // conditional yields a temporary vector, which the range-for keeps alive until the loop ends.
  for (const Shared<RewardData>& prize :
       bundle ? bundle->prizeRewardDatas : std::vector<Shared<RewardData>>{reward}) {
    if (!prize) continue;
    const Resource resource = PrizeResource(prize);
    if (!resource) {
      Log::Warning("[ZuraService] A prize of {} without a resource is left out of its report",
                   product->GetExternalStoreUID());
      continue;
    }
    // GetBalance is read here and not at purchase start, so the change carries the balance as it
    // stands when the report is built.
    changes.push_back(
        _analyticsService
            ->BalanceChangeBuilder(resource, 0, prize->GetRewardCount(), GetBalance(resource))
            .Build());
  }
  return changes;
}

std::optional<event::UUID> ZuraService::SendIAPTransactionEvent(Shared<Product> product) {
  if (!_analyticsService || !product) return std::nullopt;
  const auto record = _pendingProductToTransactionRecords.find(product);
  // A missing record and a record without a receipt both end as null, so the one check below
  // covers the two cases.
  const Shared<ProductReceipt> receipt =
      record == _pendingProductToTransactionRecords.end() ? nullptr : record->second.productReceipt;
  // Either would make a report that says something false.
  if (!receipt) {
    Log::Warning("[ZuraService] The purchase of {} has no receipt and is not reported",
                 product->GetExternalStoreUID());
    return std::nullopt;
  }
  if (!product->GetRewardData()) {
    Log::Warning("[ZuraService] The purchase of {} grants nothing and is not reported",
                 product->GetExternalStoreUID());
    return std::nullopt;
  }
  return _analyticsService->TransactionEventBuilder()
      .StoreTransactionId(receipt->GetStoreTransactionOrderId())
      .ProductId(product->GetExternalStoreUID())
      .ExtendedPriceThousandth(product->GetPriceInThousandUnits())
      .IsoCurrencyCode(CurrencyOf(product->GetStoreTransactionCurrencyType()))
      .IsoCountryCode(product->GetCountryCode())
      .ProductDetails(PurchaseChanges(product))
      .ProductBundleId(product->GetProductBundleId())
      .GoogleReceipt(std::make_shared<event::GoogleReceipt>(
          receipt->GetStoreTransactionReceipt(), receipt->GetStoreTransactionSignature()))
      .Send();
}

void ZuraService::SendBuyWithIAPEvent(Shared<Product> product, event::UUID iapTransactionEvent) {
  if (!_analyticsService || !product) return;
  const auto record = _pendingProductToTransactionRecords.find(product);
  _analyticsService->ItemActionEventBuilder(event::Action::BuyWithIAP)
      .ItemDeltas(PurchaseChanges(product))
      .TransactionUUID(iapTransactionEvent)
      .ProductBundleId(product->GetProductBundleId())
      .AddCustomData(kSubCategory, record == _pendingProductToTransactionRecords.end()
                                       ? std::string()
                                       : record->second.requestLocation)
      .Send();
}

}  // namespace quillmoor
