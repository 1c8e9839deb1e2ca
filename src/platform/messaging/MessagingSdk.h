#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace platform {

/// The analytics and push-messaging SDK of the phone. Before its first use it checks that the
/// services it needs are on the device, and can mend some of them.
class MessagingSdk {
 public:
  enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
  };

  /// The check ends in a later frame; on a desktop everything is available. The setting
  /// `messaging.dependencies` names another status for tests.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked);
  /// Creates the SDK's default application the first time.
  static void DefaultInstance();
  static bool HasDefaultInstance();

  // Its analytics, which keep nothing until collection is on. On a desktop what was logged is kept
  // in "device/mobile-analytics.json" of the data folder, for a person or a test to read.
  struct LoggedEvent {
    std::string name;
    engine::Json parameters;  ///< An object of texts and numbers.
  };
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool AnalyticsCollectionEnabled();
  static void LogEvent(std::string name, engine::Json parameters);
  static const std::vector<LoggedEvent>& LoggedEvents();
};

std::string_view NameOf(MessagingSdk::DependencyStatus status);

}  // namespace platform
