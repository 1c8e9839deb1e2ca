#pragma once

#include <memory>
#include <string>

namespace sdk::analytics {

/// Records and uploads the game's analytics events.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  /// The fingerprint of the configuration in use, which the events that follow carry.
  virtual void SetConfigFingerprint(const std::string& fingerprint);
};

}  // namespace sdk::analytics
