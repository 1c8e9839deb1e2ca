#pragma once

#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/settings/CommonSettings.h"

namespace sdk {

/// Builds the common settings: `CommonSettingsBuilder::Create(id).AnalyticsGameName(name).Build()`.
/// No option checks its value.
class CommonSettingsBuilder {
  using Builder = CommonSettingsBuilder;
  using Settings = CommonSettings;
  using TimeSpan = engine::TimeSpan;

 public:
  static Builder Create(const std::string& kqGameId) {
    if (kqGameId.empty()) throw Exception("A valid kqGameId must be specified!");
    return Builder().Set(&Settings::KqGameId, kqGameId);
  }
  /// The same object every time.
  CommonSettingsPtr Build() const { return _settings; }

  Builder& AnalyticsMarket(sdk::AnalyticsMarket market) {
    _settings->SetAnalyticsMarket(market);
    return *this;
  }
  Builder& RuntimeEnvironment(sdk::RuntimeEnvironment environment) {
    return Set(&Settings::RuntimeEnvironment, environment);
  }
  Builder& ServiceUrlEnvironment(const std::string& id) {
    return Set(&Settings::ServiceUrlEnvironment, id);
  }
  Builder& FacebookId(const std::string& id) { return Set(&Settings::FacebookId, id); }
  Builder& AnalyticsGameName(const std::string& name) {
    return Set(&Settings::AnalyticsGameName, name);
  }
  Builder& ApplicationVersion(const std::string& version) {
    return Set(&Settings::ApplicationVersion, version);
  }
  Builder& ApplicationDataPath(const std::string& path) {
    return Set(&Settings::ApplicationDataPath, ToCanonicalPath(path));
  }
  Builder& ApplicationCachePath(const std::string& path) {
    return Set(&Settings::ApplicationCachePath, ToCanonicalPath(path));
  }
  Builder& ApplicationLocale(const engine::Culture& culture) {
    return Set(&Settings::_applicationLocale, culture);
  }
  Builder& ApplicationLocale(std::string_view name) {
    return ApplicationLocale(CultureNamed(name));
  }
  Builder& DefaultLocale(const engine::Culture& culture) {
    return Set(&Settings::DefaultLocale, culture);
  }
  Builder& DefaultLocale(std::string_view name) { return DefaultLocale(CultureNamed(name)); }
  Builder& TimezoneOffset(TimeSpan offset) { return Set(&Settings::TimezoneOffset, offset); }
  Builder& FramesPerThreadCheck(int frames) { return Set(&Settings::FramesPerThreadCheck, frames); }

  Builder& NetworkStateMaxFailures(int count) {
    return Set(&Settings::NetworkStateMaxFailures, count);
  }
  Builder& NetworkStateFailureWindow(TimeSpan span) {
    return Set(&Settings::NetworkStateFailureWindow, span);
  }
  Builder& NetworkStateRecheckDelay(TimeSpan span) {
    return Set(&Settings::NetworkStateRecheckDelay, span);
  }

  Builder& HttpServiceTimeout(TimeSpan span) { return Set(&Settings::HttpServiceTimeout, span); }
  Builder& HttpCacheMaxAge(TimeSpan span) { return Set(&Settings::HttpCacheMaxAge, span); }
  Builder& HttpCacheMaxSize(int count) { return Set(&Settings::HttpCacheMaxSize, count); }
  Builder& HttpCacheMaxMemoryBytes(uint64_t bytes) {
    return Set(&Settings::HttpCacheMaxMemoryBytes, DecimalStorageValue{bytes});
  }
  Builder& HttpCacheMaxStorageBytes(uint64_t bytes) {
    return Set(&Settings::HttpCacheMaxStorageBytes, DecimalStorageValue{bytes});
  }
  Builder& HttpCachePruneFrequency(TimeSpan span) {
    return Set(&Settings::HttpCachePruneFrequency, span);
  }

  Builder& LogServiceMaxCache(int entries) { return Set(&Settings::LogServiceCacheSize, entries); }
  Builder& LogServiceMinLatency(TimeSpan span) {
    return Set(&Settings::LogServiceMinLatency, span);
  }
  Builder& LogServiceMaxLatency(TimeSpan span) {
    return Set(&Settings::LogServiceMaxLatency, span);
  }
  Builder& LogServiceHttpTimeout(TimeSpan span) {
    return Set(&Settings::LogServiceHttpTimeout, span);
  }
  Builder& LogServiceMinLogLevel(LogLevel level) {
    return Set(&Settings::LogServiceMinLogLevel, level);
  }
  Builder& LogServiceEngineLogs(bool enable) {
    return Set(&Settings::LogServiceEngineLogs, enable);
  }
  Builder& LogServiceLocalPersistence(bool enable) {
    return Set(&Settings::LogServiceLocalPersistence, enable);
  }
  Builder& LogServiceEnable(bool enable) { return Set(&Settings::LogServiceEnabled, enable); }
  Builder& LogServiceEndpoint(const Uri& uri) { return Set(&Settings::_logServiceEndpoint, uri); }

  // Neither has any effect.
  Builder& HttpCacheCompress(bool compress) { return Set(&Settings::HttpCacheCompress, compress); }
  Builder& DeferLogWrites(bool) { return *this; }

 private:
  template <class Field, class Value>
  Builder& Set(Field field, Value value) {
    (*_settings).*field = std::move(value);
    return *this;
  }

  CommonSettingsPtr _settings = std::make_shared<CommonSettings>();
};

using AbstractCommonSettingsBuilder = CommonSettingsBuilder;

}  // namespace sdk
