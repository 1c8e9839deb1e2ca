/*
 * Starts analytics by letting AnalyticsInjector build its objects inside a scope that
 * ScopedService supplies, and afterwards looks the service up by its interface.
 */
#include "sdk/analytics/EngineAnalyticsService.h"

#include "sdk/analytics/AnalyticsInjector.h"

namespace sdk::analytics {

void EngineAnalyticsService::Init(std::shared_ptr<AnalyticsSettings> settings,
                                  AnalyticsCallbacks callbacks) {
  ScopedService::InitService<IAnalyticsService>(
      [&](const ScopePtr& scope) { AnalyticsInjector::Create(settings, callbacks, scope); });
}

std::shared_ptr<IAnalyticsService> EngineAnalyticsService::Service() {
  return ScopedService::GetService<IAnalyticsService>();
}

}  // namespace sdk::analytics
