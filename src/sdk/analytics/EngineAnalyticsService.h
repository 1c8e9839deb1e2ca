#pragma once

#include "sdk/analytics/IAnalyticsService.h"

namespace sdk::analytics {

/// The entry point of the analytics SDK.
class EngineAnalyticsService {
 public:
  static std::shared_ptr<IAnalyticsService> Service();
};

}  // namespace sdk::analytics
