#pragma once

#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/purchase/client/StorekitInjector.h"

namespace sdk::storekit {

/// Starts analytics and the store layer over the simulated store, for a client that is also the
/// product provider; the SDKs must have started.
template <class Client>
std::shared_ptr<IStorekitStore> StartSimulatedStoreLayer(
    const std::shared_ptr<Client>& client,
    const std::shared_ptr<FakeStorekitSimulations>& simulations) {
  analytics::EngineAnalyticsService::Init(analytics::AnalyticsSettingsBuilder::Create().Build(),
                                          analytics::AnalyticsCallbacksBuilder::Create().Build());
  EngineStorekitService::Init(client, client,
                              StorekitSettingsBuilder::Create()
                                  .UseFakeStorekit(true)
                                  .DisableRetryInitializationLogic()
                                  .SetFakeStorekitSimulations(simulations)
                                  .Build());
  return EngineStorekitService::Service();
}

}  // namespace sdk::storekit
