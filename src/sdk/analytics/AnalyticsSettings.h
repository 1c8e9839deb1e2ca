/*
 * Defines the analytics settings in two layers, with a builder on top. The preferences hold the
 * defaults in readable units, the settings copy them on construction, and the builder overwrites
 * single values afterwards. The builder and its callers share one settings object, so there is no
 * separate finished copy.
 */
#pragma once

#include "sdk/common/logging/LogInfo.h"

#include "sdk/analytics/events/IEventClient.h"
#include "sdk/common/settings/AbstractPrefs.h"
#include "sdk/common/settings/ServiceSettings.h"
#include "sdk/common/utils/StorageValue.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk::analytics {

/// `Pink` marks uploads that come from development tools.
enum class AnalyticsCollectorMode { Production, Pink };

/// The defaults of the analytics settings; the resource "qv-settings/analyticsSdk" overrides them.
class AnalyticsPrefs final : public AbstractPrefs {
 public:
  // Key of the log category behind `EventLogging`; loading and saving must use the same one for
  // the switch to survive.
  static constexpr const char* EventLogCategory = "Orvane.AnalyticsSdk.ZuraAnalytics";

  static AnalyticsPrefs& Instance();
  AnalyticsPrefs() : AbstractPrefs("analyticsSdk") {}

  /// Writes the two switches into the log categories of the development environment.
  void DoSave() override;
  void DescribeJson(JsonTable& table) override;

  // These two are mirrored in the log categories, not in JSON, so a change has to go through
  // `DoSave` to reach them.
  bool EventLogging = false;
  bool ValidationLogging = true;
  DecimalStorageValue MaxBytesPerMessageBox, MaxStorage;
  int MessageBoxCacheSize = 0;
  int MessageBoxReloadLimit = 0;
  engine::TimeSpan SessionTimeout, IdleSendTimeout, MaxTimeBetweenSend, HttpTimeout;

 private:
  void SetDefaults() override;
};

/// Every tunable of the analytics SDK. Made by `AnalyticsSettingsBuilder`.
class AnalyticsSettings : public ServiceSettings {
 public:
  using IdTypes = std::vector<event::IdType>;

  AnalyticsSettings();

  /// Nothing while the common settings lack a game name or market.
  std::shared_ptr<event::Game> Game();
  void DescribeJson(JsonTable& table) override;

  Uri CollectorEndpointUri, SdkEndpointUri;
  event::Map<event::Text> LibraryVersions;
  IdTypes DeviceIdPrecedence, UserIdPrecedence, AdvertisingIdPrecedence;
  // The numbers from here to `CollectorMode` have no initializer and rely on the constructor to
  // assign each one. A new member needs either its own initializer or a line there.
  int64_t SessionTimeoutMs;
  uint64_t MaxBytesPerRequest, MaxStorageBytes;
  int MessageBoxCacheSize, MessageBoxReloadLimit;
  int IdleSendTimeoutMs, MaxTimeBetweenSendMs, HttpTimeoutMs;
  AnalyticsCollectorMode CollectorMode;
  bool LegacyAppInit = false;
  std::optional<event::AppBuild> AppBuild;
  // Kept for settings files that still name them; nothing reads them.
  int MaxEventsPerRequest = 0;
  uint64_t MaxMemoryBytes = 0;
  int HttpConcurrentRequests = 0;

 private:
  // Filled by the first successful `Game()` call and returned from then on.
  std::shared_ptr<event::Game> _game;
};

// Each setter writes straight into the shared settings, so calls made after `Build` still change
// the object already handed out, and copies of a builder edit the same one. Setters return a
// reference to the builder, so a chain begun on `Create()` should end within the same expression.
class AnalyticsSettingsBuilder {
  using Builder = AnalyticsSettingsBuilder;
  using TimeSpan = engine::TimeSpan;
  using IdTypes = AnalyticsSettings::IdTypes;

 public:
  static Builder Create() { return {}; }
  /// The same object every time.
  std::shared_ptr<AnalyticsSettings> Build() const { return _settings; }

  Builder& LibraryVersions(event::Map<event::Text> versions) {
    return Set(_settings->LibraryVersions, versions);
  }
  Builder& SessionTimeout(TimeSpan timeout) {
    return Set(_settings->SessionTimeoutMs, WholeMillis(timeout));
  }
  Builder& MessageBoxCacheSize(int size) { return Set(_settings->MessageBoxCacheSize, size); }
  Builder& MessageBoxReloadLimit(int size) { return Set(_settings->MessageBoxReloadLimit, size); }
  // With a signed and an unsigned overload, a plain int argument is ambiguous and does not
  // compile; the caller has to pass a 64-bit type.
  Builder& MaxBytesPerRequest(uint64_t max) { return Set(_settings->MaxBytesPerRequest, max); }
  /// The same 64 bits: a negative limit is a very large one.
  Builder& MaxBytesPerRequest(int64_t max) {
    // For example, -1 becomes 18446744073709551615, which in effect lifts the limit.
    return Set(_settings->MaxBytesPerRequest, static_cast<uint64_t>(max));
  }
  [[deprecated("Ignored")]] Builder& MaxEventsPerRequest(int max) {
    return Set(_settings->MaxEventsPerRequest, max);
  }
  [[deprecated("No longer used")]] Builder& MaxMemoryBytes(uint64_t bytes) {
    return Set(_settings->MaxMemoryBytes, bytes);
  }
  [[deprecated("This method does nothing.")]] Builder& MinEventLogLevel(LogLevel) { return *this; }
  Builder& IdleSendTimeout(TimeSpan timeout) {
    // The milliseconds are stored in an int, so the span must stay below about 24 days. The same
    // holds for the other send and HTTP timeouts, but not for the 64-bit session timeout.
    return Set(_settings->IdleSendTimeoutMs, WholeMillis(timeout));
  }
  Builder& MaxTimeBetweenSend(TimeSpan timeout) {
    return Set(_settings->MaxTimeBetweenSendMs, WholeMillis(timeout));
  }
  Builder& MaxStorageBytes(uint64_t bytes) { return Set(_settings->MaxStorageBytes, bytes); }
  Builder& HttpTimeout(TimeSpan timeout) {
    return Set(_settings->HttpTimeoutMs, WholeMillis(timeout));
  }
  Builder& DeviceIdPrecedence(IdTypes list) { return Set(_settings->DeviceIdPrecedence, list); }
  Builder& UserIdPrecedence(IdTypes list) { return Set(_settings->UserIdPrecedence, list); }
  Builder& AdvertisingIdPrecedence(IdTypes list) {
    return Set(_settings->AdvertisingIdPrecedence, list);
  }
  Builder& CollectorMode(AnalyticsCollectorMode mode) {
    return Set(_settings->CollectorMode, mode);
  }
  // Switches the mode on; the builder has no call to switch it off again.
  Builder& LegacyAppInit() { return Set(_settings->LegacyAppInit, true); }
  Builder& AppBuild(event::AppBuild appBuild) { return Set(_settings->AppBuild, appBuild); }

 private:
  // The value keeps its own type until the assignment, where it converts to the type of the
  // setting.
  Builder& Set(auto& setting, auto value) {
    setting = std::move(value);
    return *this;
  }

  // Constructed together with the builder, so preferences and engine settings are read at
  // `Create`, not at `Build`.
  std::shared_ptr<AnalyticsSettings> _settings = std::make_shared<AnalyticsSettings>();
};

}  // namespace sdk::analytics
