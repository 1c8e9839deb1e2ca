#pragma once

#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace sdk {

/// Starts the analytics SDK in the current scope, as the game does before the SDKs that report
/// through it.
inline void StartAnalyticsSdk() {
  namespace event = qv::analytics::event;
  analytics::EngineAnalyticsService::Init(
      analytics::AnalyticsSettingsBuilder().Build(),
      analytics::AnalyticsCallbacksBuilder::Create()
          .GameBalances([] {
            return std::make_shared<event::GameBalances>(
                event::UUID::Create(), decltype(event::GameBalances::allBalances)::Empty());
          })
          .Build());
  analytics::EngineAnalyticsService::Service()->AppInitialized();
}

}  // namespace sdk
