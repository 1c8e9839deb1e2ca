/*
 * Brings up the in-app store in two halves that run side by side: the platform's store kit, which
 * supplies products and prices, and the backend catalogue from PlayFab. Each half sets its own
 * flag, and the one that finishes second reports success if the device is online, so the answers
 * may come in either order. Lookups by store id read maps that are filled when the kit succeeds.
 * `Reinitialize` repeats what has not succeeded yet.
 */
#include "game/store/Store.h"

#include "engine/reflect/Describe.h"
#include "game/backend/api/PlayFabApiRequest.h"
#include "game/backend/api/PlayFabApiWrapper.h"
#include "game/backend/api/PlayFabModels.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/config/abtest/ABTestService.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/time/TimeService.h"
#include "sdk/purchase/analytics/StorekitAnalytics.h"
#include "sdk/purchase/store/QVStorekit.h"

namespace quillmoor {

using sdk::storekit::StorekitProductPtr;

Store::Store(Shared<StoreConfig> storeConfig, Shared<ProductManifest> productManifest,
             Shared<MemoryCard> memoryCard, Shared<PlayFabRequestService> playFabRequestService,
             Shared<TimeService> timeService, Shared<ILogReporter> logReporter)
    : _storeConfig(std::move(storeConfig)),
      _productManifest(std::move(productManifest)),
      _memoryCard(std::move(memoryCard)),
      _timeService(std::move(timeService)),
      _playFabRequestService(std::move(playFabRequestService)),
      _logReporter(std::move(logReporter)) {}

Store::~Store() {
  if (_storeKit) _storeKit->Dispose();
}

// Clears an owner's handlers from the purchase and consume events only. Its handlers on the
// initialisation events stay subscribed.
void Store::RemovePurchaseHandlers(ObjectRef owner) {
  OnIAPPurchaseStarted.RemoveAll(owner);
  OnIAPPurchaseSuccessful.RemoveAll(owner);
  OnIAPPurchaseFailed.RemoveAll(owner);
  OnIAPConsumeStarted.RemoveAll(owner);
  OnIAPConsumeSuccessful.RemoveAll(owner);
  OnIAPConsumeFailed.RemoveAll(owner);
}

void Store::Initialize() {
  // Without both assets there is neither a licence key for the kit nor a product list to ask for,
  // so nothing starts.
  if (!_storeConfig || !_productManifest) return;
  // Offline there is nothing to ask: the store waits for `Reinitialize`.
  if (!HasInternetAccess()) return;
  CreateStoreKit();
  InitializeStoreKit();
  RequestBackendCatalogue();
}

// Asks for the connection each time, so the result can turn false when the device goes offline and
// true again later without a new initialisation.
bool Store::IsStoreInitialized() const {
  return _storeInitializationCompletedSuccessfully &&
         _storePlayFabInitializationCompletedSuccessfully && HasInternetAccess();
}

bool Store::HasInternetAccess() { return EnvironmentManager::hasInternetConnection(); }

// Tells a failed login to the platform's store from other failures. It reads the last failure of
// the kit, which a later success clears; failures of the backend catalogue are not recorded there.
bool Store::NotLoggedIntoGooglePlayStore() const {
  return _initializationStoreFailure &&
         _initializationStoreFailure->Reason == StoreFailureReason::LoginError;
}

void Store::CreateStoreKit() {
  // A replaced store is shut down, so that it answers no more.
  if (_storeKit) {
    _storeKit->RemoveListener(SharedFrom(this));
    _storeKit->Dispose();
  }
  // The store passes itself as the kit's listener through `SharedFrom`, so it has to be owned by a
  // shared pointer before `Initialize` is called; the constructor could not do this.
  _storeKit = sdk::storekit::QVStorekit::Create(
      SharedFrom(this),
      std::make_shared<sdk::storekit::NullAnalyticsProvider>(sdk::storekit::StorekitStore::Google),
      _storeConfig->GoogleLicenseKey, _storeConfig->GoogleMerchantID, nullptr, nullptr, false,
      true);
}

void Store::InitializeStoreKit() { _storeKit->Initialize(_productManifest->GetProductList()); }

// Sends the request at once if the player is logged in, otherwise after the next successful login.
// Without a request service or an authenticator nothing is sent and no failure is reported.
void Store::RequestBackendCatalogue() {
  if (!_playFabRequestService) return;
  const auto authenticator = _playFabRequestService->playFabAuthenticator;
  if (authenticator && authenticator->IsAuthenticated()) return SendBackendCatalogueRequest();
  // `Reinitialize` can come here again while the login is still awaited. The flag keeps that from
  // adding a second handler, which would send the request twice.
  if (!authenticator || _waitingForLogin) return;
  _waitingForLogin = true;
  authenticator->OnLoginSuccess.Add(this, [this](const PlayFabResult&) {
    _waitingForLogin = false;
    // The handler serves one login only; left in place, it would ask for the catalogue again at
    // each later one.
    _playFabRequestService->playFabAuthenticator->OnLoginSuccess.RemoveAll(this);
    SendBackendCatalogueRequest();
  });
}

void Store::SendBackendCatalogueRequest() {
  MakeShared<PlayFabApiRequest>(
      _playFabRequestService->playFabAuthenticator, PlayFabApiWrapper::GetCatalogItems,
      Json::Object({{"CatalogVersion", BACKEND_CATALOGUE}}),
      PlayFabHandlers{
          Bind(this,
               [this](const PlayFabResult& result) {
                 HandleBackendCatalogue(result.Data["Catalog"]);
               }),
          Bind(this, [this](const PlayFabError& error) { HandleBackendCatalogueError(error); })})
      ->Execute();
}

void Store::HandleBackendCatalogue(const Json& items) {
  // An empty catalogue counts as a failure. The success flag stays unset, so `Reinitialize` will
  // ask again.
  if (!items.IsArray() || items.Size() == 0) {
    OnIAPStoreInitializedFailure(MakeShared<StoreFailure>("PLAYFAB - No Playfab Catalogue received",
                                                          StoreFailureReason::Unknown));
    return;
  }
  _getCatalogItemsResult = items;
  _storePlayFabInitializationCompletedSuccessfully = true;
  // Purchases that the platform reported before the catalogue came are checked now.
  ValidateWaitingUnconsumedPurchases();
  // If the kit is not ready yet, `OnInitializeSuccess` makes the same check later and reports the
  // success there.
  if (_storeInitializationCompletedSuccessfully && HasInternetAccess())
    OnIAPStoreInitializedSuccessful();
}

void Store::HandleBackendCatalogueError(const PlayFabError& error) {
  OnIAPStoreInitializedFailure(MakeShared<StoreFailure>(
      fmt::format("PLAYFAB - {} - {}", EnumName(error.Error), error.ErrorMessage),
      StoreFailureReason::Unknown));
}

// Answers false for every id until the catalogue has arrived, so false may also mean "not known
// yet".
bool Store::IsInBackendCatalogue(const std::string& externalStoreUID) const {
  if (!_storePlayFabInitializationCompletedSuccessfully) return false;
  for (const Json& item : _getCatalogItemsResult.Items())
    if (item["ItemId"].StringOr() == externalStoreUID) return true;
  return false;
}

// Pairs the manifest's products with those the kit returned, by their Google store id. A product
// that the kit does not know is left out: with three configurations and two matches, `_products`
// holds two. External products go only into their own map and not into `_products`.
void Store::OnInitializeSuccess() {
  const auto& kitProducts = _storeKit->GetAllProducts();
  const auto findKitProduct = [&](const Shared<ProductConfig>& config) -> StorekitProductPtr {
    if (!config || !config->skuConfig) return nullptr;
    const auto found = kitProducts.find(config->skuConfig->externalStoreIDGoogle);
    return found == kitProducts.end() ? nullptr : found->second;
  };
  ProductMap manifestProducts, externalProducts;
  _products.clear();
  for (const auto& config : _productManifest->GetProductConfigs()) {
    if (const auto kitProduct = findKitProduct(config)) {
      const auto product = MakeShared<Product>(config, kitProduct);
      manifestProducts[kitProduct->ProductId] = product;
      _products.push_back(product);
    }
  }
  for (const auto& config : _productManifest->GetExternalProductConfigs())
    if (const auto kitProduct = findKitProduct(config))
      externalProducts[kitProduct->ProductId] = MakeShared<Product>(config, kitProduct);
  // Both maps are replaced as a whole, so nothing from an earlier initialisation remains in them.
  _productExternalUIDToProduct = std::move(manifestProducts);
  _externalServiceProducts = std::move(externalProducts);
  _storeInitializationCompletedSuccessfully = true;
  _initializationStoreFailure = nullptr;

  if (const auto abTests = Service::Get<ABTestService>()) {
    // The kit can succeed more than once in the store's life, and the flag keeps the handlers from
    // being added again.
    if (!_subscribedToABTests) {
      _subscribedToABTests = true;
      abTests->VariantsLoaded.Add(this, &Store::ApplyABTestOverrides);
      abTests->VariantsUpdated.Add(this, &Store::ApplyABTestOverrides);
    }
    // Variants that loaded before the subscription will not raise `VariantsLoaded` for this store,
    // so their overrides are applied directly.
    if (abTests->variantsHaveLoaded) ApplyABTestOverrides();
  }
  GrantOrdersConsumedAndNotGranted();
  if (_storePlayFabInitializationCompletedSuccessfully && HasInternetAccess())
    OnIAPStoreInitializedSuccessful();
}

void Store::OnInitializeFail(sdk::storekit::StorekitFailure failure) {
  // The failure is kept for `NotLoggedIntoGooglePlayStore` before the event goes out, so handlers
  // can already ask for the reason.
  _initializationStoreFailure = MakeShared<StoreFailure>(failure);
  OnIAPStoreInitializedFailure(_initializationStoreFailure);
}

void Store::ApplyABTestOverrides() {
  const auto abTests = Service::Get<ABTestService>();
  if (!abTests) return;
  // Loops over a copy, so the iteration stays valid even if an override leads to a change of
  // `_products`.
  for (const auto& product : std::vector(_products)) abTests->PerformOverrides(product);
}

// Retries according to what is missing. Offline it reports a network error; with the kit up it
// asks only for the catalogue; otherwise it makes a new kit and adds the catalogue request if that
// is still outstanding.
void Store::Reinitialize() {
  if (!HasInternetAccess()) {
    OnIAPStoreInitializedFailure(MakeShared<StoreFailure>("", StoreFailureReason::NetworkError));
    return;
  }
  if (_storeInitializationCompletedSuccessfully) {
    // The platform's store is up: only a catalogue that failed is asked for again.
    if (_storePlayFabInitializationCompletedSuccessfully) {
      // Nothing is left to load, but the event is raised again so that whoever asked for the retry
      // gets an answer.
      OnIAPStoreInitializedSuccessful();
      return;
    }
    RequestBackendCatalogue();
    return;
  }
  CreateStoreKit();
  InitializeStoreKit();
  if (!_storePlayFabInitializationCompletedSuccessfully) RequestBackendCatalogue();
}

Shared<Product> Store::GetProductFromStoreUID(const std::string& externalStoreUID) const {
  const auto found = _productExternalUIDToProduct.find(externalStoreUID);
  return found == _productExternalUIDToProduct.end() ? nullptr : found->second;
}

Shared<Product> Store::GetProductFromStorekitProduct(
    const StorekitProductPtr& storekitProduct) const {
  if (!storekitProduct) return nullptr;
  // The manifest's products take precedence; the external ones are searched only if the id is not
  // found there.
  if (auto product = GetProductFromStoreUID(storekitProduct->ProductId)) return product;
  const auto found = _externalServiceProducts.find(storekitProduct->ProductId);
  return found == _externalServiceProducts.end() ? nullptr : found->second;
}

// Gives the product of a configuration that need not be in the manifest, or null if the kit does
// not offer it. The first call creates the product and keeps it among the external ones, so later
// calls share that instance and `GetProductFromStorekitProduct` finds it too.
Shared<Product> Store::GetProductInstanceIfAvailable(const Shared<ProductConfig>& productConfig) {
  if (!_storeKit || !productConfig || !productConfig->skuConfig) return nullptr;
  const std::string& id = productConfig->skuConfig->externalStoreIDGoogle;
  const auto& kitProducts = _storeKit->GetAllProducts();
  const auto kitProduct = kitProducts.find(id);
  if (kitProduct == kitProducts.end()) return nullptr;
  if (const auto known = _externalServiceProducts.find(id); known != _externalServiceProducts.end())
    return known->second;
  const auto product = MakeShared<Product>(productConfig, kitProduct->second);
  _externalServiceProducts[id] = product;
  return product;
}

// Makes new products from the configurations alone, without kit data, so it also works before or
// without a connection. Each call returns separate instances that are not entered in the lookup
// maps.
std::vector<Shared<Product>> Store::GetOfflineVersionOfProducts() const {
  std::vector<Shared<Product>> products;
  if (!_productManifest) return products;
  for (const auto& config : _productManifest->GetProductConfigs())
    products.push_back(MakeShared<Product>(config));
  return products;
}

// Returns the kit's price text for the product, or an empty string if there is no kit, no
// configuration or no match.
std::string Store::TranslateSkuConfigToRegionPrice(const Shared<SKUConfig>& sku) const {
  if (!_storeKit || !sku) return {};
  const auto& kitProducts = _storeKit->GetAllProducts();
  const auto found = kitProducts.find(sku->externalStoreIDGoogle);
  return found == kitProducts.end() ? std::string() : found->second->Price;
}

// The numeric counterpart of the price text; here 0 stands for an unknown price.
double Store::GetSkuPriceForRegion(const Shared<SKUConfig>& sku) const {
  if (!_storeKit || !sku) return 0;
  const auto& kitProducts = _storeKit->GetAllProducts();
  const auto found = kitProducts.find(sku->externalStoreIDGoogle);
  return found == kitProducts.end() ? 0 : found->second->PriceDouble;
}

int Store::GetNumberOfDaysSinceLastTransaction() const {
  const DateTime last = _memoryCard->store->GetLastTransactionDateTime();
  // `MinValue` marks that no transaction is recorded. The -1 keeps this case apart from a real
  // count of days.
  if (last == DateTime::MinValue()) return -1;
  return TimeService::DaysSince(last, _timeService->UtcNow());
}

float Store::GetMostRecentTransactionPriceUSD() const {
  return _memoryCard->store->GetMostRecentTransactionPriceUSD();
}

float Store::GetHighestTransactionPriceToDateUSD() const {
  return _memoryCard->store->GetHighestTransactionPriceToDateUSD();
}

// Returns a whole number, unlike the two prices above, which are floats.
int Store::GetAverageTransactionPriceToDateUSD() const {
  return _memoryCard->store->GetAverageTransactionPriceToDateUSD();
}

}  // namespace quillmoor
