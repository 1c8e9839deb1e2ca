#pragma once

#include <typeindex>
#include "sdk/common/injection/ICommonInjector.h"

namespace sdk {

class ServiceSettings;

/// An SDK's injector, by the interface of its service.
template <class TService>
class IServiceInjector : public virtual IInjector {
 public:
  LazyService<TService> Service;
};

/// Holds the scope's common injector as its last child, and so has every common service.
class CommonInjectorClient : public AbstractInjector, public ICommonInjector {
 protected:
  /// Without a common injector, the current scope's is used, and made if need be.
  CommonInjectorClient(std::shared_ptr<ICommonInjector> commonInjector,
                       std::vector<InjectorPtr> injectors);

  /// Gives an SDK's settings the common ones.
  void LinkSettings(ServiceSettings* settings) const;
};

/// Base of the injector of an SDK without settings of its own. The subclass binds `Service`.
template <class TService>
class ServiceInjector : public CommonInjectorClient, public IServiceInjector<TService> {
 public:
  void Dispose() override {
    if constexpr (requires(TService& service) { service.Dispose(); }) {
      if (this->Service.IsValueCreated()) this->Service.Value()->Dispose();
    }
  }

 protected:
  explicit ServiceInjector(std::shared_ptr<ICommonInjector> commonInjector = nullptr,
                           std::vector<InjectorPtr> injectors = {})
      : CommonInjectorClient(std::move(commonInjector), std::move(injectors)) {}
};

/// Base of the injector of an SDK with settings.
template <class TService, class TSettings>
class ConfigurableServiceInjector : public ServiceInjector<TService> {
 public:
  const LazyService<TSettings> ServiceSettings;

 protected:
  explicit ConfigurableServiceInjector(std::shared_ptr<TSettings> settings,
                                       std::shared_ptr<ICommonInjector> commonInjector = nullptr,
                                       std::vector<InjectorPtr> injectors = {})
      : ServiceInjector<TService>(std::move(commonInjector), std::move(injectors)),
        ServiceSettings([settings] { return settings; }) {}

  void InternalInit() override { this->LinkSettings(ServiceSettings.Value().get()); }
};

/// Remembers the scope in which each SDK was initialised, for the SDKs' static entry points.
class ScopedService {
 public:
  /// Calls `init` with the current scope, unless `TService` already has a live one.
  template <class TService>
  static void InitService(const std::function<void(const ScopePtr&)>& init) {
    ScopePtr& scope = ScopeOf(typeid(TService));
    if (scope && !scope->Disposed()) return;
    scope = InjectorScope::GetCurrentScope();
    init(scope);
  }

  /// Throws when the SDK was not initialised.
  template <class TService>
  static std::shared_ptr<TService> GetService() {
    return InjectorScope::GetInjector<IServiceInjector<TService>>(ScopeOf(typeid(TService)))
        ->Service.Value();
  }

 private:
  static ScopePtr& ScopeOf(std::type_index service);
};

}  // namespace sdk
