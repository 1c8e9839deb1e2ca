/*
 * Tracks the current scope and finds or creates the injectors in it. A look-up makes its scope the
 * current one while it runs, so injectors that are created along the way join the same scope.
 * Disposing a scope also removes it as the default and as the current one.
 */
#include "sdk/common/injection/InjectorScope.h"

#include "sdk/common/utils/ThreadLocal.h"

namespace sdk {

namespace {

/// Never destroyed: at exit the services would outlive the engine that they talk to.
ThreadLocal<ScopePtr>& CurrentScope() {
  static auto& holder = *new ThreadLocal<ScopePtr>;
  if (!holder.defaultValue) holder.defaultValue = InjectorScope::Create();
  return holder;
}

void RequireLive(const Scope& scope) {
  if (scope.Disposed()) throw Exception("Scope already disposed!");
}

}  // namespace

void Scope::Dispose() {
  // Keeps the scope alive to the end, as ScopeDisposed may drop the last other pointer to it.
  const ScopePtr self = shared_from_this();
  // Set before the injectors are disposed, so that a look-up from one of them throws in Enter and
  // cannot add to the list during the loop.
  _disposed = true;
  for (const InjectorPtr& injector : _injectors) injector->Dispose();
  _injectors.clear();
  InjectorScope::ScopeDisposed(*this);
}

InjectorPtr Scope::FindOrCreate(bool (*matches)(const IInjector&),
                                const std::function<InjectorPtr()>& create) {
  return InjectorScope::WithScope(shared_from_this(), [&] {
    for (const InjectorPtr& injector : _injectors) {
      if (matches(*injector)) return injector;
    }
    // Registered before it initialises, so that its own look-ups find it.
    InjectorPtr injector = create();
    _injectors.push_back(injector);
    injector->Init();
    return injector;
  });
}

ScopePtr InjectorScope::GetCurrentScope() { return CurrentScope().Get(); }

void InjectorScope::SetDefaultScope(const ScopePtr& scope) {
  RequireLive(*scope);
  CurrentScope().defaultValue = scope;
}

void InjectorScope::ResetDefaultScope() { CurrentScope().defaultValue->Dispose(); }

ScopePtr InjectorScope::Enter(const ScopePtr& scope) {
  RequireLive(*scope);
  ScopePtr previous = GetCurrentScope();
  CurrentScope().Set(scope);
  return previous;
}

// The action may have disposed the previous scope, which must not become current again.
void InjectorScope::Leave(const ScopePtr& previous) {
  CurrentScope().Set(previous->Disposed() ? nullptr : previous);
}

void InjectorScope::ScopeDisposed(const Scope& scope) {
  ThreadLocal<ScopePtr>& current = CurrentScope();
  if (current.defaultValue.get() == &scope) current.defaultValue = Create();
  if (current.Get().get() == &scope) current.Remove();
}

}  // namespace sdk
