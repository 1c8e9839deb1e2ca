#pragma once

#include <deque>

#include "engine/containers/OrderedSet.h"
#include "game/Game.h"
#include "game/save/record/StoreSlot.h"
#include "game/store/catalogue/Product.h"
#include "game/store/catalogue/StoreFailure.h"
#include "game/ui/screens/popups/IPopupProvider.h"
#include "sdk/purchase/store/IStorekitListener.h"

namespace sdk::storekit {
class BaseStorekit;
}  // namespace sdk::storekit

namespace quillmoor {

class ILogReporter;
struct PlayFabError;

/// The in-app store: every real-money purchase goes through it. It keeps the platform's store and
/// the backend's catalogue, buys, validates the receipt with the backend and records it, consumes,
/// and grants at the next start what was paid and never granted. Its outcomes are events, raised
/// at once and possibly inside the call that caused them; failures arrive as `StoreFailure`.
class Store : public Object, public IPopupProvider, public sdk::storekit::IStorekitListener {
 public:
  static constexpr char BACKEND_CATALOGUE[] = "IAP items";
  /// Seconds that the popup granting earlier purchases waits for the backend to check them.
  static constexpr double VALIDATION_PATIENCE = 10;

  Store() = default;
  Store(Shared<StoreConfig> storeConfig, Shared<ProductManifest> productManifest,
        Shared<MemoryCard> memoryCard, Shared<PlayFabRequestService> playFabRequestService,
        Shared<TimeService> timeService, Shared<ILogReporter> logReporter);
  ~Store() override;

  /// Brings up the platform's store with the manifest's products, and asks the backend for its
  /// catalogue, when the device is online. Once, straight after construction: the platform's
  /// store holds the store as its listener, which needs it owned.
  void Initialize();

  Event<> OnIAPStoreInitializedSuccessful;
  Event<Shared<StoreFailure>> OnIAPStoreInitializedFailure;
  /// With the product and how the player came to buy it.
  Event<Shared<Product>, const std::string&> OnIAPPurchaseStarted;
  Event<Shared<Product>> OnIAPPurchaseSuccessful;
  /// The product may be none.
  Event<Shared<Product>, Shared<StoreFailure>> OnIAPPurchaseFailed;
  Event<Shared<Product>> OnIAPConsumeStarted;
  /// The product may be none. Its receipt is still there while this runs.
  Event<Shared<Product>> OnIAPConsumeSuccessful;
  Event<Shared<Product>, Shared<StoreFailure>> OnIAPConsumeFailed;
  /// Removes `owner`'s handlers from the six purchase and consumption events above.
  void RemovePurchaseHandlers(ObjectRef owner);

  const Shared<StoreConfig>& GetStoreConfig() const { return _storeConfig; }
  const Shared<ProductManifest>& GetProductManifest() const { return _productManifest; }

  /// Both the platform's store and the backend's catalogue are there, and the device is online.
  bool IsStoreInitialized() const;
  static bool HasInternetAccess();
  bool NotLoggedIntoGooglePlayStore() const;
  /// What the platform's store last reported when it failed to start; none once it has started.
  const Shared<StoreFailure>& GetInitializationStoreFailure() const {
    return _initializationStoreFailure;
  }
  /// Starts whatever of the store is missing; answers with one of the two initialization events.
  void Reinitialize();

  /// The store's own products that the platform offers; empty until it has answered.
  const std::vector<Shared<Product>>& GetAvailableProducts() const { return _products; }
  Shared<Product> GetProductFromStoreUID(const std::string& externalStoreUID) const;
  Shared<Product> GetProductFromStorekitProduct(
      const sdk::storekit::StorekitProductPtr& storekitProduct) const;
  /// The one product of another service (an offer, the piggy bank) for this configuration.
  Shared<Product> GetProductInstanceIfAvailable(const Shared<ProductConfig>& productConfig);
  void DeleteExternalServiceProducts() { _externalServiceProducts.clear(); }
  /// Each of the manifest's products without the platform's record: configured prices only.
  std::vector<Shared<Product>> GetOfflineVersionOfProducts() const;
  std::string TranslateSkuConfigToRegionPrice(const Shared<SKUConfig>& sku) const;
  double GetSkuPriceForRegion(const Shared<SKUConfig>& sku) const;

  /// -1 before the first purchase.
  int GetNumberOfDaysSinceLastTransaction() const;
  float GetMostRecentTransactionPriceUSD() const;
  float GetHighestTransactionPriceToDateUSD() const;
  int GetAverageTransactionPriceToDateUSD() const;

  /// The outcome arrives as events, possibly before this returns.
  void PurchaseProduct(Shared<Product> product, const std::string& howTheUserArrivedAtPurchasing);
  /// True once the platform has confirmed it.
  Task<bool> ConsumeProduct(Shared<Product> product);
  /// Ends with the first consumption that the store reports, of any product.
  Task<bool> ConsumeProductAsync(sdk::storekit::StorekitProductPtr storekitProduct);
  /// Written in the save before a paid purchase is consumed, so that one consumed and never granted
  /// is granted at the next start. The grant ends it in the same save as the goods; a grant that
  /// did not happen leaves it there.
  OrderBeingGranted BeginGrantOfOrder(const Shared<Product>& product);
  void EndGrantOfOrder(const OrderBeingGranted& order, bool granted);

  /// A purchase paid for and not consumed blocks every new purchase.
  bool HasPurchasesNotConsumed() const;
  std::vector<Shared<Product>> GetPurchaseNonConsumedProducts() const;
  void PopulateNonConsumedProductsFromStoreKit();

  // Grants at start-up the purchases that were paid for and not yet granted.
  bool HasPopupForLocation(PopupLocation location) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  /// The platform's store; none before it is created.
  const std::shared_ptr<sdk::storekit::BaseStorekit>& GetStoreKit() const { return _storeKit; }

  // The platform's answers.
  void OnPurchaseSuccess(const sdk::storekit::StorekitProductPtr& product) override;
  void OnPurchaseDeferred(const sdk::storekit::StorekitProductPtr& product) override;
  void OnPurchaseFail(const sdk::storekit::StorekitProductPtr& product,
                      sdk::storekit::StorekitFailure failure) override;
  void OnConsumeSuccess(const sdk::storekit::StorekitProductPtr& product) override;
  void OnConsumeFail(const sdk::storekit::StorekitProductPtr& product,
                     sdk::storekit::StorekitFailure failure) override;
  void OnPurchasesRestoreSuccess() override {}
  void OnPurchasesRestoreFail(sdk::storekit::StorekitFailure) override {}
  void OnInitializeSuccess() override;
  void OnInitializeFail(sdk::storekit::StorekitFailure failure) override;
  void OnPurchaseInitiatedFromStore(const sdk::storekit::StorekitProductPtr&) override {}
  void OnSubscriptionChecked(const sdk::storekit::StorekitProductPtr&, bool) override {}
  void OnPendingPurchase(const sdk::storekit::StorekitProductPtr& product) override;

 private:
  using ProductMap = OrderedMap<std::string, Shared<Product>>;

  void CreateStoreKit();
  void InitializeStoreKit();
  void RequestBackendCatalogue();
  void SendBackendCatalogueRequest();
  void HandleBackendCatalogue(const Json& items);
  void HandleBackendCatalogueError(const PlayFabError& error);
  void ApplyABTestOverrides();
  bool IsInBackendCatalogue(const std::string& externalStoreUID) const;

  void PurchaseProductFailed(Shared<Product> product, Shared<StoreFailure> failure);
  void ValidateProductPurchaseWithPlayFab(Shared<Product> product);
  void OnPlayFabIAPPurchaseValidationSuccess(Shared<Product> product);
  /// A purchase that the platform holds as paid and not consumed counts once the backend has not
  /// refused its receipt.
  void ValidateUnconsumedPurchase(const sdk::storekit::StorekitProductPtr& product);
  void ValidateWaitingUnconsumedPurchases();
  Task<> DisplayStoreAsync(Action<bool> onDisplayCompleted);
  /// Once a run, when the platform first lists what it holds: grants each order that an earlier
  /// start was granting and that the platform no longer holds, as it was consumed.
  Task<> GrantOrdersConsumedAndNotGranted();
  Task<> GrantOrderConsumedAndNotGranted(OrderBeingGranted order, Shared<Product> product);
  /// The product of that id, the store's own or another service's.
  Shared<Product> FindProductForOrder(const std::string& externalStoreUID);

  Shared<StoreConfig> _storeConfig;
  Shared<ProductManifest> _productManifest;
  Shared<MemoryCard> _memoryCard;
  Shared<TimeService> _timeService;
  Shared<PlayFabRequestService> _playFabRequestService;
  Shared<ILogReporter> _logReporter;

  std::shared_ptr<sdk::storekit::BaseStorekit> _storeKit;
  ProductMap _productExternalUIDToProduct;
  ProductMap _externalServiceProducts;
  ProductMap _productsPendingConsume;
  ProductMap _productExternalUIDToProductCurrentlyPendingPurchase;
  std::vector<sdk::storekit::StorekitProductPtr> _productsPreviouslyPurchasedHadErrorConsuming;
  /// Reported by the platform as paid and not consumed, and not yet checked by the backend.
  std::vector<sdk::storekit::StorekitProductPtr> _unconsumedPurchasesToValidate;
  /// Ids whose payment the platform deferred; paid later, they are granted as unconsumed ones.
  OrderedSet<std::string> _deferredPurchases;
  std::vector<Shared<Product>> _products;
  bool _storeInitializationCompletedSuccessfully = false;
  bool _storePlayFabInitializationCompletedSuccessfully = false;
  bool _backendCatalogueRequested = false;
  bool _waitingForLogin = false;
  Json _getCatalogItemsResult;
  Shared<StoreFailure> _initializationStoreFailure;
  bool _subscribedToABTests = false;
  /// Orders whose grant this run has under way.
  std::vector<OrderBeingGranted> _ordersGrantingNow;
  bool _ordersConsumedAndNotGrantedLookedFor = false;
};

}  // namespace quillmoor
