#pragma once

#include "sdk/analytics/AnalyticsCallbacks.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace sdk::analytics {

/// The entry point of the analytics SDK.
class EngineAnalyticsService {
 public:
  /// Starts the SDK, which sends its first event. A second call is ignored.
  static void Init(std::shared_ptr<AnalyticsSettings> settings, AnalyticsCallbacks callbacks);
  /// Throws before `Init`.
  static std::shared_ptr<IAnalyticsService> Service();
};

}  // namespace sdk::analytics
