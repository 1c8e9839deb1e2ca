/*
 * Hands out the ad configuration as a future, either from an object given at construction or from
 * a configuration service. Both routes end in the same two helpers, which raise the matching event
 * and then build an already finished future on the shared executor. The service route remembers
 * its first valid answer but no failure, so a call after a failure asks the service again.
 */
#include "sdk/ads/AdConfigResolver.h"

#include "sdk/common/config/IConfigService.h"
#include "sdk/common/executor/ExecutorExtensions.h"

namespace sdk::ads {

IFuture<AdConfigPtr> BaseAdConfigResolver::CompleteAdConfigResolution(AdConfigPtr config) {
  // The event has to come first, because the next line moves config away.
  AdConfigResolutionSucceeded(config);
  return CompletedFuture(*_executor, std::move(config));
}

IFuture<AdConfigPtr> BaseAdConfigResolver::FailAdConfigResolution(Error error) {
  AdConfigResolutionFailed(error);
  return FailedFuture<AdConfigPtr>(*_executor, std::move(error));
}

IFuture<AdConfigPtr> ProvidedAdConfigResolver::Resolve() {
  if (!_config) {
    return FailAdConfigResolution(AdConfigResolverException(
        "Provided config resolver: provided null config",
        std::invalid_argument("Value cannot be null. (Parameter 'AdConfig')")));
  }
  return CompleteAdConfigResolution(_config);
}

IFuture<AdConfigPtr> SDKAdConfigResolver::Resolve() {
  if (_resolved) return CompleteAdConfigResolution(_resolved);
  const auto fail = [this](const Error& cause) {
    // The configuration service keeps its answer; a later try must ask it anew.
    _configService->Refresh();
    return FailAdConfigResolution(AdConfigResolverException(
        std::string("Config SDK resolver: An exception occurred while retrieving '") +
            AdConfigRootKey + "' root config",
        cause));
  };
  // The continuations capture this, so the resolver has to stay alive until the returned future
  // has completed.
  return _configService->GetRoot<AdConfig>(AdConfigRootKey)
      .Then([this, fail](config::ConfigPtr<AdConfig> root) -> IFuture<AdConfigPtr> {
        // The future that fail returns here still runs into the Catch below. Calling fail a second
        // time there would refresh twice, raise a second failure event and wrap the exception in
        // another of its own kind.
        if (!root || !root->Contents.Placements || !root->Contents.Triggers) {
          return fail(Error(Exception("Received invalid config")));
        }
        _resolved = std::make_shared<AdConfig>(root->Contents);
        return CompleteAdConfigResolution(_resolved);
      })
      .Catch([this, fail](const Error& error) -> IFuture<AdConfigPtr> {
        // A failure already reported above passes through unchanged.
        if (error.Is<AdConfigResolverException>()) {
          return FailedFuture<AdConfigPtr>(*_executor, error);
        }
        return fail(error);
      });
}

}  // namespace sdk::ads
