// Real-money purchases, reported to analytics once the player has been given them.
#include "engine/reflect/Enum.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/offers/Offer.h"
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

/// Follows each purchase of the store from its start until it is granted, and reports it then.
class PurchaseReports : public Object {
 public:
  // The store is kept alive by a shared pointer, but the analytics service is held by plain
  // reference and so has to outlive this object.
  PurchaseReports(ZuraService& analytics, Shared<Store> store)
      : _analytics(analytics), _store(std::move(store)) {}

  // Each handler is added with this as its key, so Stop can take them all off again without having
  // kept any handles.
  void Follow() {
    _store->OnIAPPurchaseStarted.Add(this, &PurchaseReports::HandleOnIAPPurchaseStarted);
    _store->OnIAPPurchaseFailed.Add(this, &PurchaseReports::HandleOnIAPPurchaseFailed);
    _store->OnIAPConsumeSuccessful.Add(this, &PurchaseReports::HandleOnIAPConsumeSuccessful);
    _store->OnIAPConsumeFailed.Add(this, &PurchaseReports::HandleOnIAPConsumeFailed);
    // This event is a static member of RewardService rather than part of the store, so it can
    // announce transactions that were not started here; the handler filters them by looking for a
    // record.
    RewardService::OnRewardServiceConsumedTransactionSuccessfully.Add(
        this, &PurchaseReports::HandleOnTransactionConsumed);
  }

  // The static reward event needs a removal of its own because the store's call covers just the
  // store's events. Pending records are left as they are.
  void Stop() {
    _store->RemovePurchaseHandlers(this);
    RewardService::OnRewardServiceConsumedTransactionSuccessfully.RemoveAll(this);
  }

 private:
  // What is known about one purchase in progress. The location is filled in at the start and the
  // receipt when the purchase is consumed, so a record without a receipt is normal between those
  // two steps.
  struct IAPTransactionRecord {
    Shared<Product> pendingProductToPurchaseAndConsume;
    Shared<ProductReceipt> productReceipt;  ///< Set once the purchase is consumed.
    std::string requestLocation;            ///< How the player came to buy it.
  };

  void HandleOnIAPPurchaseStarted(Shared<Product> product, const std::string& arrivedBy) {
    // A second start of a product that is still pending keeps the first record, with its original
    // location and any receipt already stored. Turning null away here means null is never a key,
    // which the other handlers rely on.
    if (!product || _pendingProductToTransactionRecords.contains(product)) return;
    _pendingProductToTransactionRecords.emplace(
        product, IAPTransactionRecord{.pendingProductToPurchaseAndConsume = product,
                                      .requestLocation = arrivedBy});
  }

  // A failure that names a followed product drops that record alone. If it names none, or one
  // without a record, there is no telling which purchase failed, so all records go. With A and B
  // pending, a failure of A leaves B, while a failure with a null product drops both.
  void HandleOnIAPPurchaseFailed(Shared<Product> product, Shared<StoreFailure>) {
    if (product && _pendingProductToTransactionRecords.erase(product)) return;
    _pendingProductToTransactionRecords.clear();
  }

  // The lookup also guards the call on product: null is never a key, so a null product finds
  // nothing and is not dereferenced. The receipt stored may itself be null, in which case
  // SendIAPTransactionEvent later declines to report the purchase.
  void HandleOnIAPConsumeSuccessful(Shared<Product> product) {
    const auto record = _pendingProductToTransactionRecords.find(product);
    if (record != _pendingProductToTransactionRecords.end()) {
      record->second.productReceipt = product->GetProductReceipt();
    }
  }

  // Unlike a failed purchase, this removes no more than the named product's record; an unknown
  // product changes nothing.
  void HandleOnIAPConsumeFailed(Shared<Product> product, Shared<StoreFailure>) {
    _pendingProductToTransactionRecords.erase(product);
  }

  // The last step of a followed purchase. Both events look the record up again, so it may be
  // erased only after they are sent. It is erased even when nothing could be sent, so a grant gets
  // one attempt at being reported.
  void HandleOnTransactionConsumed(Shared<ITransaction> transaction, bool) {
    Shared<Product> product = transaction.As<Product>();
    // What was consumed may be the product itself or an offer that wraps one; records are keyed by
    // product, so an offer is unwrapped first.
    if (const auto offer = transaction.As<Offer>()) product = offer->GetProduct();
    if (!product || !_pendingProductToTransactionRecords.contains(product)) return;
    const std::optional<event::UUID> sent = SendIAPTransactionEvent(product);
    // The second event refers to the first by id, so it is skipped when the first was not sent.
    if (sent) SendBuyWithIAPEvent(product, *sent);
    _pendingProductToTransactionRecords.erase(product);
  }

  /// One change per prize of the product's bundle, with the balances after the grant.
  std::vector<std::shared_ptr<event::BalanceChange>> PurchaseChanges(
      const Shared<Product>& product) const {
    // Balances are read as the changes are built, so this must run after the grant. That holds
    // because both callers are reached only through HandleOnTransactionConsumed, and products
    // without a reward are turned away before either gets here.
    std::vector<std::shared_ptr<event::BalanceChange>> changes;
    // A product that grants one thing, such as a pack of coins, is its own only prize.
    const Shared<RewardData> reward = product->GetRewardData();
    const auto bundle = reward.As<MultiPrizeRewardData>();
    // A bundle is walked prize by prize, and any other reward becomes a list of one. A bundle of
    // three prizes with one null entry yields two changes.
    for (const Shared<RewardData>& prize :
         bundle ? bundle->prizeRewardDatas : std::vector<Shared<RewardData>>{reward}) {
      if (!prize) continue;
      const ZuraService::Resource resource = _analytics.PrizeResource(prize);
      if (!resource) {
        Log::Warning("[ZuraService] A prize of {} without a resource is left out of its report",
                     product->GetExternalStoreUID());
        continue;
      }
      changes.push_back(_analytics.analyticsService()
                            ->BalanceChangeBuilder(resource, 0, prize->GetRewardCount(),
                                                   _analytics.GetBalance(resource))
                            .Build());
    }
    // The list may be empty if every prize was skipped; the callers send their events all the
    // same.
    return changes;
  }

  /// The purchase of a product that is being followed, with its receipt; its event's id, or
  /// none when it cannot be reported truly (no receipt, no bundle of prizes).
  std::optional<event::UUID> SendIAPTransactionEvent(Shared<Product> product) {
    const auto& analytics = _analytics.analyticsService();
    if (!analytics || !product) return std::nullopt;
    const auto record = _pendingProductToTransactionRecords.find(product);
    const Shared<ProductReceipt> receipt = record == _pendingProductToTransactionRecords.end()
                                               ? nullptr
                                               : record->second.productReceipt;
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
    // The price goes out in thousandths of a currency unit, so 4.99 is sent as 4990. The signature
    // is empty unless the store's receipt is an Android one. The value returned by Send is the id
    // that SendBuyWithIAPEvent passes on.
    return analytics->TransactionEventBuilder()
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

  void SendBuyWithIAPEvent(Shared<Product> product, event::UUID iapTransactionEvent) {
    const auto& analytics = _analytics.analyticsService();
    if (!analytics || !product) return;
    // A missing record costs just the location: the event is still sent, with an empty
    // sub-category.
    const auto record = _pendingProductToTransactionRecords.find(product);
    analytics->ItemActionEventBuilder(event::Action::BuyWithIAP)
        .ItemDeltas(PurchaseChanges(product))
        .TransactionUUID(iapTransactionEvent)
        .ProductBundleId(product->GetProductBundleId())
        .AddCustomData(kSubCategory, record == _pendingProductToTransactionRecords.end()
                                         ? std::string()
                                         : record->second.requestLocation)
        .Send();
  }

  ZuraService& _analytics;  ///< Which owns these reports.
  Shared<Store> _store;
  // An entry exists from the start of a purchase until it is granted or fails, so being in this
  // map is what "followed" means to the handlers.
  std::map<Shared<Product>, IAPTransactionRecord> _pendingProductToTransactionRecords;
};

// Returns the function that ends the reporting, or an empty one when there is no store, so the
// caller has to test it before calling. The lambda shares ownership of the reports and keeps them
// alive as long as it exists. Call it to unsubscribe, since PurchaseReports has no destructor that
// would do so.
std::function<void()> FollowPurchases(ZuraService& analytics) {
  const auto store = Service::Get<Store>();
  if (!store) return nullptr;
  const auto reports = MakeShared<PurchaseReports>(analytics, store);
  reports->Follow();
  return [reports] { reports->Stop(); };
}

// Installs the hook while statics are being initialised. The comma expression performs the
// assignment and then yields true, so the constant exists merely to have an initialiser that runs.
[[maybe_unused]] const bool kAnswers = (ZuraService::followPurchases = FollowPurchases, true);

}  // namespace
}  // namespace quillmoor
