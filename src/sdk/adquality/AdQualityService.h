#pragma once

#include <functional>
#include <optional>
#include <string>
#include "sdk/common/logging/LogInfo.h"

namespace sdk::adquality {

/// Why the ad-quality service did not start.
enum class AdQualityInitError { AlreadyInitialized, IllegalAppKey, ExceptionDuringInit };

using AdQualityInitSuccess = std::function<void()>;
using AdQualityInitFailure =
    std::function<void(AdQualityInitError error, const std::string& message)>;

/// What the ad-quality service starts with.
struct AdQualitySettings {
  std::string appKey;
  LogLevel logLevel = LogLevel::Info;
  bool testMode = false;
  AdQualityInitSuccess onInitSuccess;
  AdQualityInitFailure onInitFailure;
};

class AdQualitySettingsBuilder {
 public:
  static AdQualitySettingsBuilder Create(std::string appKey);

  AdQualitySettingsBuilder& LogLevel(sdk::LogLevel level);
  AdQualitySettingsBuilder& TestMode(bool testMode);
  /// Exactly one of the two is called once the start has been tried.
  AdQualitySettingsBuilder& InitCallback(AdQualityInitSuccess onSuccess,
                                         AdQualityInitFailure onFailure);
  AdQualitySettings Build() const { return _settings; }

 private:
  AdQualitySettings _settings;
};

/// Watches the ads the game shows for bad creatives and reports on them.
class AdQualityService {
 public:
  /// Starts the service in the current injector scope, once per live scope.
  static void Init(AdQualitySettings settings, std::optional<std::string> userId = std::nullopt);
};

}  // namespace sdk::adquality
