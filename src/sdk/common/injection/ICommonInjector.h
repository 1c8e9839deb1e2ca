/*
 * Declares the lazy services that SDK injectors have in common, and a single list that pairs each
 * with its name. An injector lends its services by walking the list into a map, and a
 * CommonInjectorClient walks the same list to bind its own members from such a map. The names are
 * therefore the contract between the two sides.
 */
#pragma once

#include "sdk/common/injection/InjectorScope.h"

namespace sdk {

// Declarations are enough for the members below; code that uses a service includes its header.
class AppStateMonitor;
class CommonService;
class CommonSettings;
class ICommonAppBehavior;
class ICommonContext;
class ICountryCodeProvider;
class IExecutor;
class IHttpService;
class INativeExecutor;
class INetworkState;
class IPlatformIdentifiersFactory;
class IStorage;
class IStorageDictionaryFactory;
class ITimeFunctions;
class ITimerTaskFactory;
class LibraryBuildInfo;
struct HttpGlobals;

/// The services that all SDKs of a scope share: `injector->Executor.Value()`.
class ICommonInjector : public virtual IInjector {
 public:
  DelegatedServices Delegated() override {
    DelegatedServices services;
    // The map holds each service as its exact lazy type, and Receive must cast to that same type,
    // or std::any_cast throws.
    ForEachService([&](const char* name, const auto& service) { services[name] = service; });
    return services;
  }

  LazyService<sdk::CommonService> CommonService;
  LazyService<ICommonContext> CommonContext;
  LazyService<IPlatformIdentifiersFactory> PlatformIdentifiersFactory;
  LazyService<IExecutor> Executor;
  LazyService<ITimerTaskFactory> TimerTaskFactory;
  LazyService<IHttpService> HttpService;  ///< With the response cache.
  LazyService<IHttpService> RawHttpService;
  LazyService<sdk::HttpGlobals> HttpGlobals;
  LazyService<ITimeFunctions> TimeFunctions;
  LazyService<sdk::LibraryBuildInfo> LibraryBuildInfo;
  LazyService<IStorage> Storage;
  LazyService<sdk::CommonSettings> CommonSettings;
  LazyService<IStorageDictionaryFactory> StorageDictionaryFactory;
  LazyService<sdk::AppStateMonitor> AppStateMonitor;
  LazyService<INativeExecutor> NativeExecutor;
  LazyService<ICommonAppBehavior> CommonAppBehavior;
  LazyService<INetworkState> NetworkState;
  LazyService<ICountryCodeProvider> CountryCodeProvider;

 protected:
  // A new member needs an entry here, or clients are left with it unbound. HttpService and
  // RawHttpService have the same type, so swapping their names would not be caught by the cast.
  // Services are passed as mutable references because clients assign to them.
  void ForEachService(const auto& visit) {
    visit("CommonService", CommonService);
    visit("CommonContext", CommonContext);
    visit("PlatformIdentifiersFactory", PlatformIdentifiersFactory);
    visit("Executor", Executor);
    visit("TimerTaskFactory", TimerTaskFactory);
    visit("HttpService", HttpService);
    visit("RawHttpService", RawHttpService);
    visit("HttpGlobals", HttpGlobals);
    visit("TimeFunctions", TimeFunctions);
    visit("LibraryBuildInfo", LibraryBuildInfo);
    visit("Storage", Storage);
    visit("CommonSettings", CommonSettings);
    visit("StorageDictionaryFactory", StorageDictionaryFactory);
    visit("AppStateMonitor", AppStateMonitor);
    visit("NativeExecutor", NativeExecutor);
    visit("CommonAppBehavior", CommonAppBehavior);
    visit("NetworkState", NetworkState);
    visit("CountryCodeProvider", CountryCodeProvider);
  }
};

}  // namespace sdk
