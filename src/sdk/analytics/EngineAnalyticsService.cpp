#include "sdk/analytics/EngineAnalyticsService.h"

#include "engine/core/Log.h"

namespace sdk::analytics {

void IAnalyticsService::SetConfigFingerprint(const std::string&) {
  engine::NotBuiltYet("analytics");
}

std::shared_ptr<IAnalyticsService> EngineAnalyticsService::Service() {
  engine::NotBuiltYet("analytics");
  return std::make_shared<IAnalyticsService>();
}

}  // namespace sdk::analytics
