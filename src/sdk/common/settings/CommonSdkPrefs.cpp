/*
 * Fills the one instance of the common preferences in layers: defaults from code, then the stored
 * text, then the nested tooling settings, which may ask for a save. Instance() is the way in; it
 * creates the object at first use and reloads it in place after an engine shutdown. SetLoggers is
 * a separate step that pushes the loaded levels into the logger manager, so loading alone changes
 * no logger.
 */
#include "sdk/common/settings/CommonSdkPrefs.h"

#include "engine/loop/FrameLoop.h"
#include "sdk/common/extensions/StringCase.h"
#include "sdk/common/json/JsonConverters.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

// Mapped by name because the two enums are numbered differently: Development is 0 in
// RuntimeEnvironment but 1 in LoggingEnvironment, where All comes first. A value outside the enum
// gives All.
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

/// The preferences live for a game; one that starts after it in the same process reads them anew.
bool reloadAtNextUse = false;
// Shutdown only sets the flag. The reading waits for the next Instance() call, so nothing is
// loaded while the engine is going down.
const engine::FrameSystem kReloadAtNextUse(engine::Phase::Shutdown, "sdk preferences",
                                           [] { reloadAtNextUse = true; });

}  // namespace

// One list serves both the preferences and CommonSettings, so a new tuning field has to be added
// here once to reach both. The lambda picks the converter from the field's type: time spans go
// through TimeSpanConverter, everything else through the plain overload.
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

bool PackageManagerPrefs::Load() { return !OrvanePrefs::Root("pacakgeManager").IsNull(); }

bool CommonSettingsDialogPrefs::Load() {
  return !OrvanePrefs::Root("commonSettingsDialog").IsNull();
}

// An unset timeout stays unset; only a value below 1, such as 0, becomes 300'000. Clearing Repos
// lets the stored text supply the list, and Load adds the default entry if it did not.
void PackageCatalogPrefs::SetDefaults() {
  if (ArtifactoryUri.empty()) ArtifactoryUri = DefaultUri;
  if (HttpTimeout && *HttpTimeout < 1) HttpTimeout = 300'000;
  Repos.reset();
}

// The result tells only whether a stored document was found. Filling in the default repository
// does not count, so it causes no save by itself.
bool PackageCatalogPrefs::Load() {
  const Json stored = OrvanePrefs::Root("packageCatalog");
  const bool found = !stored.IsNull();
  if (found) Populate(stored, *this);
  if (!Repos) Repos = {{.Name = "qvpm-release-local", .Legacy = false}};
  return found;
}

// Turns a missing list into an empty one and reports that as something to save.
bool UltToolPrefs::Load() {
  const bool excludedMissing = !ExcludedList;
  const bool matchMissing = !MatchList;
  if (excludedMissing) ExcludedList.emplace();
  if (matchMissing) MatchList.emplace();
  return excludedMissing || matchMissing;
}

void CommonSdkPrefs::Load() {
  AbstractPrefs::Load();
  // Root gives null here, so the first three return false and UltTool decides. If either of its
  // lists is missing, Save loads everything again; that inner Load resets UltTool and calls Save
  // once more, where the _inSave flag stops the cycle.
  if (PackageManager.Load() || SettingsDialog.Load() || PackageCatalog.Load() || UltTool.Load()) {
    Save();
  }
}

CommonSdkPrefs& CommonSdkPrefs::Instance() {
  static CommonSdkPrefs instance = Create<CommonSdkPrefs>();
  // The flag is cleared before the reload starts, so a call to Instance() from within it does not
  // begin another. The object stays the same, and references to it remain valid.
  if (std::exchange(reloadAtNextUse, false)) instance.Reload();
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
  PackageCatalog.SetDefaults();
  UltTool = {};
  // The cast limits the assignment to the CommonTuning part, putting each tuning field back to its
  // initializer in the header and leaving the other members alone.
  static_cast<CommonTuning&>(*this) = {};
}

void CommonSdkPrefs::SetLoggers(RuntimeEnvironment environment) const {
  LoggerManagerImpl& manager = LoggerManager::Instance();
  manager.SetDefaultLogLevel(DefaultLogLevel);
  manager.ClearCategories();
  for (const auto table : {LoggingEnvironment::All, LoggingEnvironmentOf(environment)}) {
    // LogCategories is public and may lack a table; at() would throw for it.
    if (!LogCategories.contains(table)) continue;
    for (const auto& [prefix, level] : LogCategories.at(table)) manager.AddCategory(prefix, level);
  }
}

}  // namespace sdk
