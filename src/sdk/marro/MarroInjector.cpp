/*
 * Wires the user-id service for a scope: the constructor sets factories that take their parts from
 * one another, and `PostInit` then has the service built and puts its id into the common context.
 */
#include "sdk/marro/MarroInjector.h"

#include "sdk/common/context/ICommonContext.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/settings/CommonSettings.h"

namespace sdk::marro {

std::shared_ptr<MarroInjector> MarroInjector::Create(const ScopePtr& scope) {
  return InjectorScope::GetInjector<MarroInjector>(
      scope, [] { return std::make_shared<MarroInjector>(); });
}

MarroInjector::MarroInjector() {
  Service = [this] {
    return std::make_shared<EngineMarroService>(MarroImpl.Value(), MarroCoppa.Value(),
                                                MarroLocalPersistence.Value());
  };
  MarroCoppa = [] { return std::make_shared<NullMarroCoppa>(); };
  MarroImpl = [] { return std::make_shared<MarroAndroid>(); };
  MarroLocalPersistence = [this] {
    // The preferences are the older store: an id found only there is copied into the file.
    return std::make_shared<LegacyLocalMarroPersister>(
        AddPath(CommonSettings.Value()->ApplicationDataPath, "Orvane.MarroSdk", "marro"),
        std::make_shared<PreferencesMarroPersister>());
  };
}

void MarroInjector::PostInit() {
  ServiceInjector::PostInit();
  // The id is looked up right here, so an error from the phone's provider leaves through
  // `PostInit`.
  CommonContext.Value()->AddProvider(CommonContextKey::Marro,
                                     ToJsonTree(Service.Value()->GetIdentifier()));
}

}  // namespace sdk::marro
