#pragma once

#include "sdk/common/logging/LogInfo.h"
#include "sdk/common/settings/AbstractPrefs.h"
#include "sdk/common/settings/Environments.h"
#include "sdk/common/settings/ToolingPrefs.h"
#include "sdk/common/utils/StorageValue.h"

namespace sdk {

/// The tunable values that the common settings take from the preferences.
struct CommonTuning {
  int NetworkStateMaxFailures = 5;
  engine::TimeSpan NetworkStateFailureWindow{0, 0, 10};
  engine::TimeSpan NetworkStateRecheckDelay{0, 0, 60};

  engine::TimeSpan HttpServiceTimeout{0, 0, 10};
  engine::TimeSpan HttpCacheMaxAge{1, 0, 0};
  int HttpCacheMaxSize = 10'000;
  DecimalStorageValue HttpCacheMaxMemoryBytes{1'000'000, DecimalStorageUnits::MB};
  DecimalStorageValue HttpCacheMaxStorageBytes{100'000'000, DecimalStorageUnits::MB};
  engine::TimeSpan HttpCachePruneFrequency{0, 15, 0};

  int LogServiceCacheSize = 100;
  engine::TimeSpan LogServiceMinLatency{0, 0, 0, 0, 100};
  engine::TimeSpan LogServiceMaxLatency{0, 0, 0, 0, 250};
  engine::TimeSpan LogServiceHttpTimeout{0, 0, 5};
  engine::TimeSpan LogServiceRetryBackoff{0, 0, 30};
  LogLevel LogServiceMinLogLevel = LogLevel::Info;
  bool LogServiceEngineLogs = false;
  bool LogServiceLocalPersistence = true;
  int LogServiceSamplePercentage = 100;

 protected:
  /// Lists the members under their own names, or under the preference keys: "httpServiceTimeout".
  void DescribeTuning(JsonTable& table, bool preferenceKeys);
};

/// The common layer's preferences, from "qv-settings/commonSdk".
class CommonSdkPrefs final : public AbstractPrefs, public CommonTuning {
 public:
  using LevelTables = std::map<LoggingEnvironment, engine::OrderedMap<std::string, LogLevel>>;

  /// Loads them at first use; a malformed text throws.
  static CommonSdkPrefs& Instance();

  /// Replaces the logger manager's levels: those for all environments, then this one's.
  void SetLoggers(RuntimeEnvironment environment) const;
  void DescribeJson(JsonTable& table) override;

  LevelTables LogCategories;
  LogLevel DefaultLogLevel = LogLevel::Info;
  bool DisablePrefsLogConfig = false;
  std::optional<std::string> Version;

  PackageManagerPrefs PackageManager;
  CommonSettingsDialogPrefs SettingsDialog;
  PackageCatalogPrefs PackageCatalog;
  UltToolPrefs UltTool;

 private:
  friend AbstractPrefs;

  CommonSdkPrefs() : AbstractPrefs("commonSdk") {}
  /// The stored text, and then the editor's settings: when one of them has something to save,
  /// the preferences are saved, which loads them once more.
  void Load() override;
  void SetDefaults() override;
};

/// What the other SDKs may see of the common preferences.
struct CommonSdkPublicPrefs {
  static bool DisablePrefsLogConfig() { return CommonSdkPrefs::Instance().DisablePrefsLogConfig; }
  static CommonSdkPrefs::LevelTables& LogCategories() {
    return CommonSdkPrefs::Instance().LogCategories;
  }
  static LogLevel DefaultLogLevel() { return CommonSdkPrefs::Instance().DefaultLogLevel; }
  static engine::TimeSpan HttpServiceTimeout() {
    return CommonSdkPrefs::Instance().HttpServiceTimeout;
  }
  static void Save() { CommonSdkPrefs::Instance().Save(); }
};

/// An object of the count and its unit; a bare number reads as bytes.
template <class Units, int Step>
struct JsonCodec<StorageValue<Units, Step>> {
  static Json Write(const StorageValue<Units, Step>& size, const JsonSerializerSettings& settings) {
    return Json::Object({{"UnsignedBytes", size.unsignedBytes},
                         {"Units", ToJsonTree(size.units, settings)},
                         {"Bytes", size.Bytes()},
                         {"Value", size.Value()}});
  }
  static void Read(const Json& json, StorageValue<Units, Step>& size,
                   const JsonSerializerSettings& settings) {
    if (json.IsNumber()) return Populate(json, size.unsignedBytes);
    std::optional<double> value;
    JsonTable table(JsonTable::Mode::Read, json, settings);
    table.Member("Units", size.units).Member("Value", value);
    if (value) size.SetValue(*value);
    table.Member("Bytes", size.unsignedBytes).Member("UnsignedBytes", size.unsignedBytes);
  }
};

}  // namespace sdk
