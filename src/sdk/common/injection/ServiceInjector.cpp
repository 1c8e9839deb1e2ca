/*
 * Connects an SDK's injector to the common one and keeps the scope in which each SDK was
 * initialised.
 */
#include "sdk/common/injection/ServiceInjector.h"

#include "sdk/common/injection/CommonInjector.h"
#include "sdk/common/logging/LoggerManager.h"
#include "sdk/common/settings/ServiceSettings.h"

namespace sdk {

namespace {

const Logger& Log =
    LoggerManager::GetLogger("Orvane.CommonSdk.Injection.ConfigurableServiceInjector");

std::vector<InjectorPtr> WithCommon(std::vector<InjectorPtr> injectors,
                                    std::shared_ptr<ICommonInjector> common) {
  // Goes last, because the last child wins when several lend a service of the same name.
  injectors.push_back(common ? std::move(common) : CommonInjector::Create());
  return injectors;
}

}  // namespace

CommonInjectorClient::CommonInjectorClient(std::shared_ptr<ICommonInjector> commonInjector,
                                           std::vector<InjectorPtr> injectors)
    : AbstractInjector(WithCommon(std::move(injectors), std::move(commonInjector))) {
  // The base constructor has collected the lent services and the members exist by now, so
  // subclasses can use them in their own constructors.
  ForEachService([this](const char* name, auto& service) { Receive(name, service); });
}

void CommonInjectorClient::LinkSettings(ServiceSettings* settings) const {
  if (!settings)
    return Log.Warn("ConfigurableServiceInjector " + TypeNameOf(typeid(*this)) +
                    " does not define ServiceSettings!");
  settings->CommonSettings = CommonSettings.Value();
}

ScopePtr& ScopedService::ScopeOf(std::type_index service) {
  static auto& scopes =
      *new std::map<std::type_index, ScopePtr>;  // Kept through exit, as scopes are.
  // The first look-up adds a null scope. Entries of a std::map do not move, so the reference stays
  // valid when `init` adds other services.
  return scopes[service];
}

}  // namespace sdk
