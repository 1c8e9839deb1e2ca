#pragma once

#include "sdk/common/injection/ServiceInjector.h"
#include "sdk/marro/MarroNative.h"
#include "sdk/marro/MarroPersisters.h"

namespace sdk::marro {

/// Builds the user-id service, and puts the id into the common context.
class MarroInjector final : public ServiceInjector<IMarroService> {
 public:
  /// The injector of `scope`, or of the current scope; made at first use.
  static std::shared_ptr<MarroInjector> Create(const ScopePtr& scope = nullptr);
  MarroInjector();

  LazyService<IMarroCoppa> MarroCoppa;
  LazyService<IMarroNative> MarroImpl;
  LazyService<IMarroLocalPersister> MarroLocalPersistence;

 private:
  void PostInit() override;
};

}  // namespace sdk::marro
