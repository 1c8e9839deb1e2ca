#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "sdk/common/utils/Lazy.h"

namespace sdk {

/// Lazy services by the name of the property that receives them.
using DelegatedServices = std::map<std::string, std::any, std::less<>>;

/// Owns the lazily built services of one SDK.
class IInjector {
 public:
  virtual ~IInjector() = default;
  virtual void Init() = 0;
  virtual void Dispose() = 0;
  /// The services that this injector lends to an injector holding it as a child.
  virtual DelegatedServices Delegated() { return {}; }
};

using InjectorPtr = std::shared_ptr<IInjector>;

/// An injector that holds other injectors.
class IInjectorContainer {
 public:
  virtual ~IInjectorContainer() = default;
  virtual const std::vector<InjectorPtr>& Injectors() const = 0;

  /// The first child that is a `T`; with `deep`, each child's own children follow it.
  template <class T>
  std::shared_ptr<T> GetInjector(bool deep = false) const {
    for (const InjectorPtr& child : Injectors()) {
      if (auto match = std::dynamic_pointer_cast<T>(child)) return match;
      const auto* container = dynamic_cast<const IInjectorContainer*>(child.get());
      if (!deep || !container) continue;
      if (auto match = container->GetInjector<T>(true)) return match;
    }
    return nullptr;
  }
};

/// Base of injectors: initialises once, and takes over the services that its children lend.
class AbstractInjector : public virtual IInjector, public IInjectorContainer {
 public:
  void Init() final;
  void Dispose() override {}
  const std::vector<InjectorPtr>& Injectors() const final { return _injectors; }

 protected:
  explicit AbstractInjector(std::vector<InjectorPtr> injectors = {});

  virtual void InternalInit() {}
  virtual void PostInit() {}

  /// Binds `property` to the service lent under `name`; of several children the last one wins.
  template <class T>
  void Receive(std::string_view name, Lazy<T>& property) const {
    const auto lent = _received.find(name);
    if (lent != _received.end()) property = std::any_cast<Lazy<T>>(lent->second);
  }

 private:
  std::vector<InjectorPtr> _injectors;
  DelegatedServices _received;
  bool _initialized = false;
};

}  // namespace sdk
