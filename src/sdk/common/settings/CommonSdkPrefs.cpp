#include "sdk/common/settings/CommonSdkPrefs.h"

#include "sdk/common/extensions/StringCase.h"
#include "sdk/common/json/JsonConverters.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

LoggingEnvironment LoggingEnvironmentOf(RuntimeEnvironment environment) {
  switch (environment) {
    case RuntimeEnvironment::Development:
      return LoggingEnvironment::Development;
    case RuntimeEnvironment::Qa1:
      return LoggingEnvironment::Qa;
    case RuntimeEnvironment::Staging:
      return LoggingEnvironment::Staging;
    case RuntimeEnvironment::Production:
      return LoggingEnvironment::Production;
  }
  return LoggingEnvironment::All;
}

}  // namespace

void CommonTuning::DescribeTuning(JsonTable& table, bool preferenceKeys) {
  const auto member = [&]<class T>(std::string name, T& field) {
    if (preferenceKeys) name = Uncapitalize(name);
    if constexpr (std::same_as<T, engine::TimeSpan>) {
      table.Member(name, field, TimeSpanConverter());
    } else {
      table.Member(name, field);
    }
  };
  member("NetworkStateMaxFailures", NetworkStateMaxFailures);
  member("NetworkStateFailureWindow", NetworkStateFailureWindow);
  member("NetworkStateRecheckDelay", NetworkStateRecheckDelay);
  member("HttpServiceTimeout", HttpServiceTimeout);
  member("HttpCacheMaxAge", HttpCacheMaxAge);
  member("HttpCacheMaxSize", HttpCacheMaxSize);
  member("HttpCacheMaxMemoryBytes", HttpCacheMaxMemoryBytes);
  member("HttpCacheMaxStorageBytes", HttpCacheMaxStorageBytes);
  member("HttpCachePruneFrequency", HttpCachePruneFrequency);
  member("LogServiceCacheSize", LogServiceCacheSize);
  member("LogServiceMinLatency", LogServiceMinLatency);
  member("LogServiceMaxLatency", LogServiceMaxLatency);
  member("LogServiceHttpTimeout", LogServiceHttpTimeout);
  member("LogServiceRetryBackoff", LogServiceRetryBackoff);
  member("LogServiceMinLogLevel", LogServiceMinLogLevel);
  member("LogServiceEngineLogs", LogServiceEngineLogs);
  member("LogServiceLocalPersistence", LogServiceLocalPersistence);
  member("LogServiceSamplePercentage", LogServiceSamplePercentage);
}

CommonSdkPrefs& CommonSdkPrefs::Instance() {
  static CommonSdkPrefs instance = Create<CommonSdkPrefs>();
  return instance;
}

void CommonSdkPrefs::DescribeJson(JsonTable& table) {
  table.Member("logLevels", LogCategories)
      .Member("defaultLogLevel", DefaultLogLevel)
      .Member("disablePrefsLogConfig", DisablePrefsLogConfig)
      .Member("packageManager", PackageManager)
      .Member("settingDialog", SettingsDialog)
      .Member("packageCatalog", PackageCatalog)
      .Member("ultTool", UltTool)
      .Member("version", Version);
  DescribeTuning(table, true);
}

void CommonSdkPrefs::SetDefaults() {
  for (const auto environment : engine::EnumValues<LoggingEnvironment>())
    LogCategories[environment] = {};
  DefaultLogLevel = LogLevel::Info;
  DisablePrefsLogConfig = false;
  PackageManager = {};
  SettingsDialog = {};
  PackageCatalog = {};
  UltTool = {};
  static_cast<CommonTuning&>(*this) = {};
}

void CommonSdkPrefs::SetLoggers(RuntimeEnvironment environment) const {
  LoggerManagerImpl& manager = LoggerManager::Instance();
  manager.SetDefaultLogLevel(DefaultLogLevel);
  manager.ClearCategories();
  for (const auto table : {LoggingEnvironment::All, LoggingEnvironmentOf(environment)}) {
    if (!LogCategories.contains(table)) continue;
    for (const auto& [prefix, level] : LogCategories.at(table)) manager.AddCategory(prefix, level);
  }
}

}  // namespace sdk
