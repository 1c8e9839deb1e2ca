#pragma once

#include "sdk/common/collections/StorageQueue.h"
#include "sdk/common/context/ICommonContext.h"
#include "sdk/common/injection/ICommonInjector.h"
#include "sdk/common/settings/CommonSettings.h"

namespace sdk {

/// The shared services as the game and the SDKs ask for them.
class CommonService {
 public:
  explicit CommonService(const std::shared_ptr<ICommonInjector>& injector);

  std::shared_ptr<ICommonContext> CommonContext() const {
    return Injector()->CommonContext.Value();
  }
  std::shared_ptr<IPlatformIdentifiersFactory> PlatformIdentifiersFactory() const {
    return Injector()->PlatformIdentifiersFactory.Value();
  }
  std::shared_ptr<IExecutor> Executor() const { return Injector()->Executor.Value(); }
  std::shared_ptr<IHttpService> HttpService() const { return Injector()->HttpService.Value(); }
  std::shared_ptr<IHttpService> RawHttpService() const {
    return Injector()->RawHttpService.Value();
  }
  std::shared_ptr<sdk::HttpGlobals> HttpGlobals() const { return Injector()->HttpGlobals.Value(); }
  std::shared_ptr<IStorage> Storage() const { return Injector()->Storage.Value(); }
  std::shared_ptr<sdk::CommonSettings> CommonSettings() const {
    return Injector()->CommonSettings.Value();
  }
  std::shared_ptr<IStorageDictionaryFactory> StorageDictionaryFactory() const {
    return Injector()->StorageDictionaryFactory.Value();
  }
  std::shared_ptr<sdk::AppStateMonitor> AppStateMonitor() const {
    return Injector()->AppStateMonitor.Value();
  }
  std::shared_ptr<ICommonAppBehavior> CommonAppBehavior() const {
    return Injector()->CommonAppBehavior.Value();
  }
  std::shared_ptr<INetworkState> NetworkState() const { return Injector()->NetworkState.Value(); }
  sdk::StorageQueueCache& StorageQueueCache() { return _storageQueueCache; }
  bool LogServiceEnabled() const { return CommonSettings()->LogServiceEnabled; }
  std::string CountryCode() const;

  // Older forms; use `CommonContext()` instead.
  template <class... Arguments>
  void AddContextProvider(Arguments&&... arguments) {
    CommonContext()->AddProvider(std::forward<Arguments>(arguments)...);
  }
  /// Each function is asked for every context, and may answer nothing.
  void AddSocialIdProvider(std::function<std::optional<std::string>()> socialId);
  void AddCurrentLevelProvider(std::function<std::optional<int>()> level);
  void AddCurrentLevelProvider(std::function<std::optional<std::string>()> levelText);

 private:
  /// Throws once the injector's scope is gone.
  std::shared_ptr<ICommonInjector> Injector() const;
  void AddOptionalProvider(CommonContextKey key, std::function<Json()> value);

  std::weak_ptr<ICommonInjector> _injector;
  sdk::StorageQueueCache _storageQueueCache;
};

using ICommonService = CommonService;

/// Where the game enters the SDK family. `Init` must come before that of any other SDK.
class EngineCommonService {
 public:
  /// Takes effect once for each live scope.
  static void Init(CommonSettingsPtr settings);
  /// Disposes the scope, and so every SDK in it. Does nothing before `Init`.
  static void Dispose();
  static std::shared_ptr<CommonService> Service();
};

}  // namespace sdk
