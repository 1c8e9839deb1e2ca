/*
 * Gathers the settings from the preferences and the device profile, then works out the locale and
 * the log service address when they are first read, keeping both in mutable members. Whatever
 * those two depend on must therefore be set before the first read. Log levels are not held here:
 * the static methods pass them to the logger manager, so all settings objects share them.
 */
#include "sdk/common/settings/CommonSettings.h"

#include "engine/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/logging/LoggerManager.h"
#include "sdk/common/settings/Deployment.h"

namespace sdk {

namespace {
constexpr const char* kFamilyFolder = "com.orvane.kq";
}

// The tuning values are copied out of the preferences, so a later reload of those does not change
// settings that already exist.
CommonSettings::CommonSettings()
    : CommonTuning(CommonSdkPrefs::Instance()),
      ApplicationVersion(platform::Device::Profile().appVersion),
      ApplicationDataPath(ToCanonicalPath(AddPath(platform::Folders::Data(), kFamilyFolder))),
      ApplicationCachePath(ToCanonicalPath(AddPath(platform::Folders::Cache(), kFamilyFolder))),
      DefaultLocale(CultureNamed("en-US")),
      TimezoneOffset(engine::WallClock::UtcOffset()),
      DeviceModel(platform::Device::Profile().model),
      OsVersion(platform::Device::Profile().OperatingSystem()) {
  SetDefaultLogLevel(CommonSdkPrefs::Instance().DefaultLogLevel);
}

void CommonSettings::SetAnalyticsMarket(std::optional<sdk::AnalyticsMarket> market) {
  _analyticsMarket = market;
  // An empty market compares unequal to Facebook, so like the other markets it leaves the device
  // family as it is.
  if (market == sdk::AnalyticsMarket::Facebook) DeviceFamily = "facebook-cloud-vm";
}

const engine::Culture& CommonSettings::ApplicationLocale() const {
  if (_applicationLocale) return *_applicationLocale;
  for (const std::string& name :
       {platform::Preferences::GetString(GameLocalePref), platform::Device::Profile().locale}) {
    // The lookup wants hyphens, so "de_AT" is tried as "de-AT". A culture with an empty name
    // counts as no match, and the loop goes on from the player's choice to the device's locale.
    const engine::Culture& culture = engine::Culture::Get(engine::strings::Replace(name, "_", "-"));
    if (!culture.name.empty()) return _applicationLocale.emplace(culture);
  }
  return _applicationLocale.emplace(DefaultLocale);
}

const Uri& CommonSettings::LogServiceEndpoint() const {
  // Built from RuntimeEnvironment once; changing that afterwards has no effect on the address.
  // With the default prefix, a staging host begins "logs-stg" and a production host "logs-prd". An
  // endpoint given through the builder is already in place here and is returned unchanged.
  if (!_logServiceEndpoint) {
    _logServiceEndpoint = ToUri("https://" + Deployment::LogHostPrefix() + EnvironmentLabel() +
                                Deployment::ServicesDomain());
  }
  return *_logServiceEndpoint;
}

std::string CommonSettings::EnvironmentLabel() const {
  return RuntimeEnvironment == sdk::RuntimeEnvironment::Production ? "prd" : "stg";
}

LogLevel CommonSettings::DefaultLogLevel() { return LoggerManager::Instance().DefaultLogLevel(); }

void CommonSettings::SetDefaultLogLevel(LogLevel level) {
  LoggerManager::Instance().SetDefaultLogLevel(level);
}

// Adds to the categories already there without clearing them first, unlike
// CommonSdkPrefs::SetLoggers.
void CommonSettings::SetLogCategories(const engine::OrderedMap<std::string, LogLevel>& levels) {
  for (const auto& [prefix, level] : levels) LoggerManager::Instance().AddCategory(prefix, level);
}

void CommonSettings::DescribeJson(JsonTable& table) {
  // Reading these settles the ones that are worked out at first use.
  engine::Culture locale = ApplicationLocale();
  // These locals are copies, so the table gets no reference to the cached values.
  Uri logEndpoint = LogServiceEndpoint();
  LogLevel logLevel = DefaultLogLevel();

  table.Member("KqGameId", KqGameId)
      .Member("ServiceUrlEnvironment", ServiceUrlEnvironment)
      .Member("FacebookId", FacebookId)
      .Member("RuntimeEnvironment", RuntimeEnvironment)
      .Member("AnalyticsGameName", AnalyticsGameName)
      .Member("AnalyticsMarket", _analyticsMarket)
      .Member("ApplicationVersion", ApplicationVersion)
      .Member("ApplicationDataPath", ApplicationDataPath)
      .Member("ApplicationCachePath", ApplicationCachePath)
      .Ignored("ApplicationLocale", locale)
      .Member("DefaultLocale", DefaultLocale)
      .Member("TimezoneOffset", TimezoneOffset)
      .Member("DeviceModel", DeviceModel)
      .Member("DeviceFamily", DeviceFamily)
      .Member("OsVersion", OsVersion)
      .Member("FramesPerThreadCheck", FramesPerThreadCheck)
      .Ignored("DefaultLogLevel", logLevel)
      .Ignored("LogServiceEndpoint", logEndpoint)
      .Member("LogServiceEnabled", LogServiceEnabled)
      .Member("DeferLogWrites", DeferLogWrites)
      .Member("HttpCacheCompress", HttpCacheCompress);
  // False keeps the names as declared: "HttpCacheMaxSize", where the preferences use
  // "httpCacheMaxSize".
  DescribeTuning(table, false);
}

}  // namespace sdk
