#pragma once

#include <memory>

#include "sdk/common/injection/ServiceInjector.h"
#include "sdk/purchase/analytics/StorekitAnalytics.h"
#include "sdk/purchase/client/DefaultStorekitStore.h"
#include "sdk/purchase/client/StorekitSettings.h"

namespace sdk::storekit {

/// Marks the client's product provider, which must also give the analytics details
/// (`IZuraDetailsProvider`).
class IProductProvider {
 public:
  virtual ~IProductProvider() = default;
};

/// Builds the SDK's store layer: the platform store (or the simulated one), its analytics, and
/// the pending purchases kept under the SDKs' data folder.
class StorekitInjector final : public ServiceInjector<IStorekitStore> {
 public:
  /// The injector of the current scope, made with these values at first use.
  static std::shared_ptr<StorekitInjector> Create(
      std::shared_ptr<IStorekitClientListener> clientListener,
      std::shared_ptr<IProductProvider> productProvider, std::shared_ptr<StorekitSettings> settings,
      const ScopePtr& scope = nullptr);

  StorekitInjector(std::shared_ptr<IStorekitClientListener> clientListener,
                   std::shared_ptr<IProductProvider> productProvider,
                   std::shared_ptr<StorekitSettings> settings);

  LazyService<sdk::analytics::IAnalyticsService> AnalyticsService;
  LazyService<IAnalyticsProvider> StorekitAnalyticsProvider;
  LazyService<IStorekit> StorekitClient;
  std::shared_ptr<IKQProvider> KQProvider;
  std::shared_ptr<IPersistablePurchaseHandler> PersistablePurchaseHandler;
  StorekitStore Store = StorekitStore::Fake;
};

/// The SDK's store layer, by its static entry.
class EngineStorekitService {
 public:
  /// Only the first call of a live scope counts.
  static void Init(std::shared_ptr<IStorekitClientListener> clientListener,
                   std::shared_ptr<IProductProvider> productProvider,
                   std::shared_ptr<StorekitSettings> settings);
  /// Throws when `Init` was not called.
  static std::shared_ptr<IStorekitStore> Service();
};

}  // namespace sdk::storekit
