/*
 * Supplies the default values of the analytics settings and turns them into the plain numbers the
 * rest of the SDK works with. The preferences hold time spans and storage sizes, and each new
 * settings object copies them as milliseconds and bytes. The two logging switches take another
 * route: they are read from, and written to, the development log categories of the common
 * preferences. Both classes also describe their members for JSON under fixed names.
 */
#include "sdk/analytics/AnalyticsSettings.h"

#include "engine/system/Settings.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/common/json/JsonConverters.h"
#include "sdk/common/settings/CommonSdkPrefs.h"

namespace sdk::analytics {
namespace {

// Returns the live table by reference, so assigning through it changes the common preferences
// themselves.
auto& DevelopmentLogLevels() {
  return CommonSdkPrefs::Instance().LogCategories[LoggingEnvironment::Development];
}

}  // namespace

AnalyticsPrefs& AnalyticsPrefs::Instance() {
  // Created on the first call and kept for the rest of the run; C++ makes this initialization
  // happen once even with several threads.
  static AnalyticsPrefs prefs = Create<AnalyticsPrefs>();
  return prefs;
}

void AnalyticsPrefs::SetDefaults() {
  const LogLevel* events = DevelopmentLogLevels().Find(EventLogCategory);
  const LogLevel* validation = DevelopmentLogLevels().Find(EventValidator::LogCategory);
  // Event logging is on only at `Debug`, and a missing category means off. Validation works the
  // other way round: a missing category means on.
  EventLogging = events && *events == LogLevel::Debug;
  ValidationLogging = !validation || *validation == LogLevel::Warn;
  // If either category is missing, both are written back. With neither present, events become
  // `None` and validation becomes `Warn`, which read back as the same switches.
  if (!events || !validation) DoSave();

  // The number is in bytes and the unit goes along with it: 900'000 bytes are 900 decimal KB, not
  // 900'000 KB.
  MaxBytesPerMessageBox = {900'000, DecimalStorageUnits::KB};
  MaxStorage = {100'000'000, DecimalStorageUnits::MB};
  MessageBoxCacheSize = 20;
  MessageBoxReloadLimit = 1;
  SessionTimeout = engine::TimeSpan::FromSeconds(120);
  IdleSendTimeout = engine::TimeSpan::FromMilliseconds(500);
  MaxTimeBetweenSend = engine::TimeSpan::FromSeconds(5);
  // Taken from the common preferences, so analytics follows the general HTTP timeout unless
  // overridden.
  HttpTimeout = CommonSdkPrefs::Instance().HttpServiceTimeout;
}

void AnalyticsPrefs::DoSave() {
  DevelopmentLogLevels()[EventLogCategory] = EventLogging ? LogLevel::Debug : LogLevel::None;
  DevelopmentLogLevels()[EventValidator::LogCategory] =
      ValidationLogging ? LogLevel::Warn : LogLevel::None;
}

void AnalyticsPrefs::DescribeJson(JsonTable& table) {
  // The two logging switches are absent because they live in the log categories. "maxLatency" and
  // "maxOfflineStorage" are the file names of `MaxTimeBetweenSend` and `MaxStorage`; changing them
  // would orphan existing files.
  table.Member("maxBytesPerMessageBox", MaxBytesPerMessageBox)
      .Member("messageBoxCacheSize", MessageBoxCacheSize)
      .Member("messageBoxReloadLimit", MessageBoxReloadLimit)
      .Member("sessionTimeout", SessionTimeout, TimeSpanConverter())
      .Member("idleSendTimeout", IdleSendTimeout, TimeSpanConverter())
      .Member("maxLatency", MaxTimeBetweenSend, TimeSpanConverter())
      .Member("maxOfflineStorage", MaxStorage)
      .Member("httpTimeout", HttpTimeout, TimeSpanConverter());
}

AnalyticsSettings::AnalyticsSettings() {
  using engine::Settings;
  using enum event::IdType;
  CollectorEndpointUri = ToUri(Settings::GetString(
      "analytics.collector", "https://collector.services.quillmoor.test/v1/messages"));
  SdkEndpointUri = ToUri(
      Settings::GetString("analytics.sdkService", "https://analytics-sdk.services.quillmoor.test"));
  CollectorMode = Settings::GetBool("sdk.inEditor") ? AnalyticsCollectorMode::Pink
                                                    : AnalyticsCollectorMode::Production;
  DeviceIdPrecedence = {Marro, AppleIdfv, AndroidId, ThirdPartyDeviceIdentifier};
  UserIdPrecedence = {PlayerId, OrvaneId, SignInWithAppleUserId, FacebookId,
                      ThirdPartyUserIdentifier};
  AdvertisingIdPrecedence = {AppleIdfa, GoogleAdvertisingId, AmazonAdvertisingId};

  // The values are copied, so a later change to the preferences does not reach settings already
  // made.
  const AnalyticsPrefs& prefs = AnalyticsPrefs::Instance();
  // The default of 120 seconds becomes 120000 here.
  SessionTimeoutMs = WholeMillis(prefs.SessionTimeout);
  MaxBytesPerRequest = prefs.MaxBytesPerMessageBox.unsignedBytes;
  MaxStorageBytes = prefs.MaxStorage.unsignedBytes;
  MessageBoxCacheSize = prefs.MessageBoxCacheSize;
  MessageBoxReloadLimit = prefs.MessageBoxReloadLimit;
  // The cast to int leaves room for about 24 days of milliseconds, far above the default of 500.
  IdleSendTimeoutMs = static_cast<int>(WholeMillis(prefs.IdleSendTimeout));
  MaxTimeBetweenSendMs = static_cast<int>(WholeMillis(prefs.MaxTimeBetweenSend));
  HttpTimeoutMs = static_cast<int>(WholeMillis(prefs.HttpTimeout));
}

std::shared_ptr<event::Game> AnalyticsSettings::Game() {
  // A missing name or market returns null without remembering the failure, so a later call can
  // still succeed. Once made, the game is kept even if the common settings change.
  if (_game || CommonSettings->AnalyticsGameName.empty() || !CommonSettings->AnalyticsMarket())
    return _game;
  // The two enumerations number their markets differently.
  const auto market = engine::EnumByName<event::Market>(*CommonSettings->AnalyticsMarket());
  return _game = std::make_shared<event::Game>(CommonSettings->AnalyticsGameName, market.value());
}

void AnalyticsSettings::DescribeJson(JsonTable& table) {
  // Several names differ from their members, such as "maxLatencyMs" for `MaxTimeBetweenSendMs`.
  // `LibraryVersions` is not described, so JSON does not carry it.
  table.Member("collectorEndpointUri", CollectorEndpointUri)
      .Member("sdkEndpointUri", SdkEndpointUri)
      .Member("deviceIdPrecedence", DeviceIdPrecedence)
      .Member("userIdPrecedence", UserIdPrecedence)
      .Member("advertisingIdPrecedence", AdvertisingIdPrecedence)
      .Member("sessionTimeoutMs", SessionTimeoutMs)
      .Member("maxBytesPerRequest", MaxBytesPerRequest)
      .Member("messageBoxCacheSize", MessageBoxCacheSize)
      .Member("messageBoxReloadLimit", MessageBoxReloadLimit)
      .Member("idleSendTimeoutMs", IdleSendTimeoutMs)
      .Member("maxLatencyMs", MaxTimeBetweenSendMs)
      .Member("maxOfflineStorageBytes", MaxStorageBytes)
      .Member("httpTimeoutMs", HttpTimeoutMs)
      .Member("collectorMode", CollectorMode)
      .Member("legacyAppInit", LegacyAppInit)
      .Member("appBuild", AppBuild)
      .Member("maxEventsPerMessageBox", MaxEventsPerRequest)
      .Member("maxOfflineMemoryBytes", MaxMemoryBytes)
      .Member("httpConcurrentRequests", HttpConcurrentRequests);
}

}  // namespace sdk::analytics
