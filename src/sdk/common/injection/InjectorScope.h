#pragma once

#include <functional>
#include "sdk/common/injection/AbstractInjector.h"
#include "sdk/common/utils/ScopeExit.h"

namespace sdk {

/// A set of injectors that share their services and are disposed together.
class Scope : public std::enable_shared_from_this<Scope> {
 public:
  bool Disposed() const { return _disposed; }
  void Dispose();

  /// The scope's injector of type `T`; made by `create` and initialised when there is none.
  template <class T>
  std::shared_ptr<T> GetInjector(const std::function<std::shared_ptr<T>()>& create) {
    const auto matches = [](const IInjector& injector) {
      return dynamic_cast<const T*>(&injector) != nullptr;
    };
    return std::dynamic_pointer_cast<T>(FindOrCreate(matches, create));
  }

  template <class T>
  std::shared_ptr<T> GetInjector() {
    return GetInjector<T>([]() -> std::shared_ptr<T> {
      throw Exception("Injector " + TypeNameOf(typeid(T)) + " must be explicitly initialized.");
    });
  }

 private:
  InjectorPtr FindOrCreate(bool (*matches)(const IInjector&),
                           const std::function<InjectorPtr()>& create);

  std::vector<InjectorPtr> _injectors;
  bool _disposed = false;
};

using ScopePtr = std::shared_ptr<Scope>;

/// The one current scope of the process. Main thread only.
class InjectorScope {
 public:
  static ScopePtr Create() { return std::make_shared<Scope>(); }
  static ScopePtr GetCurrentScope();
  static void SetDefaultScope(const ScopePtr& scope);
  /// Disposes the default scope, which puts an empty one in its place.
  static void ResetDefaultScope();

  /// Looks in `scope`, or in the current scope when it is null.
  template <class T>
  static std::shared_ptr<T> GetInjector(const ScopePtr& scope = nullptr) {
    return (scope ? scope : GetCurrentScope())->GetInjector<T>();
  }
  template <class T>
  static std::shared_ptr<T> GetInjector(const ScopePtr& scope,
                                        const std::function<std::shared_ptr<T>()>& create) {
    return (scope ? scope : GetCurrentScope())->GetInjector<T>(create);
  }

  /// Runs `action` with `scope` as the current scope.
  template <class F>
  static auto WithScope(const ScopePtr& scope, F&& action) {
    const ScopeExit restore([previous = Enter(scope)] { Leave(previous); });
    return action();
  }

 private:
  friend class Scope;

  static ScopePtr Enter(const ScopePtr& scope);
  static void Leave(const ScopePtr& previous);
  static void ScopeDisposed(const Scope& scope);
};

}  // namespace sdk
