#pragma once

#include "sdk/common/extensions/UriExtensions.h"
#include "sdk/common/settings/CommonSdkPrefs.h"

namespace sdk {

/// Who the game is to the publisher's services, which of them it talks to, and where the SDKs keep
/// their files. Made by `CommonSettingsBuilder`, and only read afterwards.
class CommonSettings : public CommonTuning {
 public:
  /// The stored preference in which the game keeps the player's choice of locale.
  static constexpr const char* GameLocalePref = "gameLocalePreference";
  static constexpr bool InEngine = true;
  static constexpr sdk::BuildPlatform BuildPlatform = sdk::BuildPlatform::AndroidGoogle;

  /// Takes its defaults from the preferences and the device, and applies the default log level.
  CommonSettings();

  std::optional<sdk::AnalyticsMarket> AnalyticsMarket() const { return _analyticsMarket; }
  void SetAnalyticsMarket(std::optional<sdk::AnalyticsMarket> market);
  /// The player's choice, else the device's locale, else `DefaultLocale`; fixed at the first read.
  const engine::Culture& ApplicationLocale() const;
  /// Without a path; the writer adds its own.
  const Uri& LogServiceEndpoint() const;
  /// "prd" in production and "stg" everywhere else.
  std::string EnvironmentLabel() const;

  // These live in the logger manager.
  static LogLevel DefaultLogLevel();
  static void SetDefaultLogLevel(LogLevel level);
  static void SetLogCategories(const engine::OrderedMap<std::string, LogLevel>& levels);

  std::string ToString() const { return ToFullJsonString(*this); }
  void DescribeJson(JsonTable& table);

  std::string KqGameId;
  std::optional<std::string> ServiceUrlEnvironment;  ///< Used verbatim in service addresses.
  std::string FacebookId;
  sdk::RuntimeEnvironment RuntimeEnvironment = sdk::RuntimeEnvironment::Production;
  std::string AnalyticsGameName;
  std::string ApplicationVersion;
  std::string ApplicationDataPath;
  std::string ApplicationCachePath;
  engine::Culture DefaultLocale;
  engine::TimeSpan TimezoneOffset;
  std::string DeviceModel;
  std::string DeviceFamily = "Handheld";
  std::string OsVersion;
  int FramesPerThreadCheck = 1;
  bool LogServiceEnabled = false;
  bool DeferLogWrites = false;     ///< No longer used.
  bool HttpCacheCompress = false;  ///< Does nothing for now.

 private:
  friend class CommonSettingsBuilder;

  std::optional<sdk::AnalyticsMarket> _analyticsMarket = sdk::AnalyticsMarket::Google;
  mutable std::optional<engine::Culture> _applicationLocale;
  mutable std::optional<Uri> _logServiceEndpoint;
};

using CommonSettingsPtr = std::shared_ptr<CommonSettings>;

}  // namespace sdk
