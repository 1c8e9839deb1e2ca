/*
 * Wires the store layer together. The constructor picks the store kind and builds the logger and
 * record handler at once, while analytics, the store client and the service are lambdas run when
 * their value is asked for. Asking for the service pulls in the client, which pulls in the
 * analytics provider and then the analytics service.
 */
#include "sdk/purchase/client/StorekitInjector.h"

#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/common/collections/FileSystemStorageDictionary.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/settings/CommonSettings.h"
#include "sdk/purchase/store/QVStorekit.h"

namespace sdk::storekit {

std::shared_ptr<StorekitInjector> StorekitInjector::Create(
    std::shared_ptr<IStorekitClientListener> clientListener,
    std::shared_ptr<IProductProvider> productProvider, std::shared_ptr<StorekitSettings> settings,
    const ScopePtr&) {
  return InjectorScope::GetInjector<StorekitInjector>(nullptr, [&] {
    return std::make_shared<StorekitInjector>(clientListener, productProvider, settings);
  });
}

StorekitInjector::StorekitInjector(std::shared_ptr<IStorekitClientListener> clientListener,
                                   std::shared_ptr<IProductProvider> productProvider,
                                   std::shared_ptr<StorekitSettings> settings) {
  // Null settings mean the defaults: the platform's own store, with the initialization retry left
  // on.
  if (!settings) settings = std::make_shared<StorekitSettings>();
  Store = settings->UseFakeStorekit ? StorekitStore::Fake
                                    : StorekitStoreUtils::GetCurrentPlatformStore();
  AnalyticsService = [] { return sdk::analytics::EngineAnalyticsService::Service(); };
  // The provider is cast at run time, and one that does not implement IZuraDetailsProvider comes
  // out as null.
  StorekitAnalyticsProvider = [this, productProvider] {
    return std::make_shared<ZuraAnalyticsProvider>(
        AnalyticsService.Value(), std::dynamic_pointer_cast<IZuraDetailsProvider>(productProvider),
        Store);
  };
  KQProvider = KQProviderResolver::InitKQProvider();
  // Shares ownership of the settings and reads the keys and retry flag only when it runs, so
  // changes made before then still count. UseFakeStorekit was already read above, and changing it
  // now has no effect.
  StorekitClient = [this, settings]() -> std::shared_ptr<IStorekit> {
    if (Store == StorekitStore::Fake) {
      return FakeStorekit::Create(nullptr, StorekitAnalyticsProvider.Value(), KQProvider,
                                  settings->DisableRetryInit, settings->FakeStorekitSimulations);
    }
    return QVStorekit::Create(nullptr, StorekitAnalyticsProvider.Value(), settings->StorePublicKey,
                              settings->GoogleMerchantId, KQProvider, nullptr, false,
                              settings->DisableRetryInit);
  };
  // The folder and StoreName together locate the saved purchases; changing either would leave
  // existing records behind.
  const std::string root = AddPath(CommonSettings.Value()->ApplicationDataPath, "LocalDictionary");
  PersistablePurchaseHandler = std::make_shared<DefaultPersistablePurchaseHandler>(
      FileSystemStorageDictionaryFactory(root).Create(DefaultPersistablePurchaseHandler::StoreName),
      KQProvider);
  Service = [this, clientListener] {
    return DefaultStorekitStore::Create(StorekitClient.Value(), clientListener, KQProvider,
                                        PersistablePurchaseHandler);
  };
}

void EngineStorekitService::Init(std::shared_ptr<IStorekitClientListener> clientListener,
                                 std::shared_ptr<IProductProvider> productProvider,
                                 std::shared_ptr<StorekitSettings> settings) {
  ScopedService::InitService<IStorekitStore>([&](const ScopePtr& scope) {
    StorekitInjector::Create(clientListener, productProvider, settings, scope);
  });
}

std::shared_ptr<IStorekitStore> EngineStorekitService::Service() {
  return ScopedService::GetService<IStorekitStore>();
}

}  // namespace sdk::storekit
