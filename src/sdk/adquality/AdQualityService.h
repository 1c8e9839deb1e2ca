#pragma once

#include <functional>
#include <optional>
#include <string>
#include "platform/ads/AdNetwork.h"
#include "sdk/common/injection/ServiceInjector.h"
#include "sdk/common/logging/LogInfo.h"
#include "sdk/common/settings/ServiceSettings.h"

namespace sdk::adquality {

/// Why the ad-quality plug-in did not start: its own codes.
using AdQualityInitError = platform::AdQualityPlugin::InitError;
using AdQualityLogLevel = platform::AdQualityPlugin::LogLevel;

using AdQualityInitSuccess = std::function<void()>;
using AdQualityInitFailure =
    std::function<void(AdQualityInitError error, const std::string& message)>;

/// What the ad-quality service starts with.
class AdQualitySettings final : public ServiceSettings {
 public:
  platform::AdQualityPlugin::Config Config;
  std::string AppKey;
  AdQualityInitSuccess onInitSuccess;
  AdQualityInitFailure onInitFailure;
};

class AdQualitySettingsBuilder {
 public:
  static AdQualitySettingsBuilder Create(std::string appKey);

  AdQualitySettingsBuilder& LogLevel(AdQualityLogLevel level);
  AdQualitySettingsBuilder& LogLevel(sdk::LogLevel level);
  AdQualitySettingsBuilder& TestMode(bool testMode);
  /// Exactly one of the two is called once the start has been tried.
  AdQualitySettingsBuilder& InitCallback(AdQualityInitSuccess onSuccess,
                                         AdQualityInitFailure onFailure);
  std::shared_ptr<AdQualitySettings> Build() const { return _settings; }

 private:
  std::shared_ptr<AdQualitySettings> _settings = std::make_shared<AdQualitySettings>();
};

class IAdQualityService {
 public:
  virtual ~IAdQualityService() = default;
  virtual void UpdateUserConsent(bool consent) = 0;
  virtual void SetUserId(std::optional<std::string> userId) = 0;
};

/// Watches the ads the game shows for bad creatives: starts the network's ad-quality plug-in once
/// per live scope, with the user id.
class AdQualityService final : public IAdQualityService {
 public:
  /// Starts the plug-in in the current injector scope; a second call in a live scope does nothing.
  static void Init(std::shared_ptr<AdQualitySettings> settings,
                   std::optional<std::string> userId = std::nullopt);
  /// Throws before `Init`.
  static std::shared_ptr<IAdQualityService> Service();

  using Resolve = std::function<std::optional<std::string>()>;
  AdQualityService(std::shared_ptr<AdQualitySettings> settings, std::optional<std::string> userId,
                   Resolve fallback);

  void UpdateUserConsent(bool consent) override;
  void SetUserId(std::optional<std::string> userId) override;

 private:
  std::optional<std::string> ResolveUserId() const;

  std::shared_ptr<AdQualitySettings> _settings;
  std::optional<std::string> _providedUserId;
  Resolve _fallback;
};

}  // namespace sdk::adquality
