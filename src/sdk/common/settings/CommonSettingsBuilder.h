/*
 * Fills one CommonSettings object through chained calls. That object is made together with the
 * builder and already holds the defaults from the preferences and the device, so an option
 * replaces a value and leaving it out keeps the default. Options write straight into the shared
 * object; calling one after Build() also changes the settings already handed out. When an option
 * is given twice, the last value stands.
 */
#pragma once

#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/settings/CommonSettings.h"

namespace sdk {

/// An option that sets one field of the settings to the value given.
#define SDK_COMMON_SETTING(Option, Type, field) \
  Builder& Option(Type value) { return Set(&Settings::field, value); }

/// Builds the common settings: `CommonSettingsBuilder::Create(id).AnalyticsGameName(name).Build()`.
/// No option checks its value.
class CommonSettingsBuilder {
  using Builder = CommonSettingsBuilder;
  using Settings = CommonSettings;
  using TimeSpan = engine::TimeSpan;

 public:
  static Builder Create(const std::string& kqGameId) {
    // Checked before a builder exists, so an empty id neither loads the preferences nor changes
    // the default log level, both of which happen when the settings are constructed.
    if (kqGameId.empty()) throw Exception("A valid kqGameId must be specified!");
    // Set returns a reference to the temporary builder, and returning by value copies it. The copy
    // holds the same settings pointer, so the id is kept.
    return Builder().Set(&Settings::KqGameId, kqGameId);
  }
  /// The same object every time.
  CommonSettingsPtr Build() const { return _settings; }

  Builder& AnalyticsMarket(sdk::AnalyticsMarket market) {
    // Uses the setter instead of Set because choosing Facebook also changes the device family.
    _settings->SetAnalyticsMarket(market);
    return *this;
  }
  // RuntimeEnvironment decides the environment label. Once ServiceUrlEnvironment is set, service
  // addresses built from these settings use it instead of that label, while the default log
  // endpoint still follows RuntimeEnvironment.
  SDK_COMMON_SETTING(RuntimeEnvironment, sdk::RuntimeEnvironment, RuntimeEnvironment)
  SDK_COMMON_SETTING(ServiceUrlEnvironment, const std::string&, ServiceUrlEnvironment)
  SDK_COMMON_SETTING(FacebookId, const std::string&, FacebookId)
  SDK_COMMON_SETTING(AnalyticsGameName, const std::string&, AnalyticsGameName)
  SDK_COMMON_SETTING(ApplicationVersion, const std::string&, ApplicationVersion)
  Builder& ApplicationDataPath(const std::string& path) {
    // Brought to the same canonical form that the constructor gives the default paths.
    return Set(&Settings::ApplicationDataPath, ToCanonicalPath(path));
  }
  Builder& ApplicationCachePath(const std::string& path) {
    return Set(&Settings::ApplicationCachePath, ToCanonicalPath(path));
  }
  // Writes the private member that caches the locale, which friendship allows. ApplicationLocale()
  // then returns it without looking at the player's stored choice or the device.
  // LogServiceEndpoint below presets its cached address in the same way.
  SDK_COMMON_SETTING(ApplicationLocale, const engine::Culture&, _applicationLocale)
  Builder& ApplicationLocale(std::string_view name) {
    return ApplicationLocale(CultureNamed(name));
  }
  // Matters only when neither the player's choice nor the device's locale names a known culture.
  SDK_COMMON_SETTING(DefaultLocale, const engine::Culture&, DefaultLocale)
  Builder& DefaultLocale(std::string_view name) { return DefaultLocale(CultureNamed(name)); }
  SDK_COMMON_SETTING(TimezoneOffset, TimeSpan, TimezoneOffset)
  SDK_COMMON_SETTING(FramesPerThreadCheck, int, FramesPerThreadCheck)

  SDK_COMMON_SETTING(NetworkStateMaxFailures, int, NetworkStateMaxFailures)
  SDK_COMMON_SETTING(NetworkStateFailureWindow, TimeSpan, NetworkStateFailureWindow)
  SDK_COMMON_SETTING(NetworkStateRecheckDelay, TimeSpan, NetworkStateRecheckDelay)

  SDK_COMMON_SETTING(HttpServiceTimeout, TimeSpan, HttpServiceTimeout)
  SDK_COMMON_SETTING(HttpCacheMaxAge, TimeSpan, HttpCacheMaxAge)
  SDK_COMMON_SETTING(HttpCacheMaxSize, int, HttpCacheMaxSize)
  Builder& HttpCacheMaxMemoryBytes(uint64_t bytes) {
    // Takes a plain count of bytes and leaves the unit to the type's own default.
    return Set(&Settings::HttpCacheMaxMemoryBytes, DecimalStorageValue{bytes});
  }
  Builder& HttpCacheMaxStorageBytes(uint64_t bytes) {
    return Set(&Settings::HttpCacheMaxStorageBytes, DecimalStorageValue{bytes});
  }
  SDK_COMMON_SETTING(HttpCachePruneFrequency, TimeSpan, HttpCachePruneFrequency)

  SDK_COMMON_SETTING(LogServiceMaxCache, int, LogServiceCacheSize)
  SDK_COMMON_SETTING(LogServiceMinLatency, TimeSpan, LogServiceMinLatency)
  SDK_COMMON_SETTING(LogServiceMaxLatency, TimeSpan, LogServiceMaxLatency)
  SDK_COMMON_SETTING(LogServiceHttpTimeout, TimeSpan, LogServiceHttpTimeout)
  SDK_COMMON_SETTING(LogServiceMinLogLevel, LogLevel, LogServiceMinLogLevel)
  SDK_COMMON_SETTING(LogServiceEngineLogs, bool, LogServiceEngineLogs)
  SDK_COMMON_SETTING(LogServiceLocalPersistence, bool, LogServiceLocalPersistence)
  SDK_COMMON_SETTING(LogServiceEnable, bool, LogServiceEnabled)
  SDK_COMMON_SETTING(LogServiceEndpoint, const Uri&, _logServiceEndpoint)

  // Neither has any effect.
  SDK_COMMON_SETTING(HttpCacheCompress, bool, HttpCacheCompress)
  Builder& DeferLogWrites(bool) { return *this; }

 private:
  // Field is deduced as a whole because &Settings::HttpCacheMaxSize points to a member of the base
  // CommonTuning, not of CommonSettings. Value has its own type so that a string can be assigned
  // to an optional field.
  template <class Field, class Value>
  Builder& Set(Field field, Value value) {
    (*_settings).*field = std::move(value);
    return *this;
  }

  CommonSettingsPtr _settings = std::make_shared<CommonSettings>();
};

#undef SDK_COMMON_SETTING

using AbstractCommonSettingsBuilder = CommonSettingsBuilder;

}  // namespace sdk
