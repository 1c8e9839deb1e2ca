#pragma once

#include "sdk/common/config/EmbeddedConfigLoader.h"
#include "sdk/common/settings/ServiceSettings.h"

namespace sdk::config {

/// The configuration client's settings; made by `ConfigSettingsBuilder`.
class ConfigSettings final : public ServiceSettings {
 public:
  ConfigSettings() : ServiceSettings("config", "v1") {}

  const Uri& Endpoint() { return ServiceEndpoint(); }
  void DescribeJson(JsonTable& table) override;

  std::optional<std::string> EmbeddedConfigResourcePath;
  std::shared_ptr<IEmbeddedConfigLoader> EmbeddedConfigLoader;
  engine::TimeSpan MinTimeBetweenRequests;  ///< No longer used.
  int MaxInMemory = 5;                      ///< How many roots are held, and for how long.
  engine::TimeSpan MaxAgeInMemory{0, 15, 0};
  bool OfflineSupport = true;  ///< Keeps the roots with the app's data instead of its caches.
  int64_t HttpCacheMaxStorageBytes = 50'000'000;
};

class ConfigSettingsBuilder final
    : public ServiceSettingsBuilder<ConfigSettingsBuilder, ConfigSettings> {
  using Builder = ConfigSettingsBuilder;

 public:
  static Builder Create() { return {}; }

  // Each of these two clears the other.
  Builder& EmbeddedConfigResourcePath(std::string path);
  Builder& EmbeddedConfigLoader(std::shared_ptr<IEmbeddedConfigLoader> loader);

  Builder& MaxInMemory(int roots) { return Set(Settings->MaxInMemory, roots); }
  Builder& MaxAgeInMemory(engine::TimeSpan age) { return Set(Settings->MaxAgeInMemory, age); }
  Builder& HttpCacheMaxStorageBytes(int64_t bytes) {
    return Set(Settings->HttpCacheMaxStorageBytes, bytes);
  }
  Builder& MinTimeBetweenRequests(engine::TimeSpan age) {
    return Set(Settings->MinTimeBetweenRequests, age);
  }

 private:
  template <class T>
  Builder& Set(T& field, T value) {
    field = value;
    return *this;
  }
};

}  // namespace sdk::config
