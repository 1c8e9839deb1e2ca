/*
 * Gathers the services lent by child injectors during construction, so that derived constructors
 * can already bind them, and runs the initialisation hooks at most once.
 */
#include "sdk/common/injection/AbstractInjector.h"

#include <utility>

namespace sdk {

AbstractInjector::AbstractInjector(std::vector<InjectorPtr> injectors)
    : _injectors(std::move(injectors)) {
  for (const InjectorPtr& child : _injectors) {
    for (const auto& [name, service] : child->Delegated()) _received[name] = service;
  }
}

void AbstractInjector::Init() {
  // The flag is set before the hooks run, so a nested call returns at once.
  if (std::exchange(_initialized, true)) return;
  InternalInit();
  PostInit();
}

}  // namespace sdk
