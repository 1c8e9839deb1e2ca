#include "sdk/common/config/ConfigSettings.h"

#include "sdk/common/json/JsonConverters.h"

namespace sdk::config {

void ConfigSettings::DescribeJson(JsonTable& table) {
  std::optional<Uri> endpoint;
  if (CommonSettings && !table.IsReading()) endpoint = Endpoint();
  table.Member("embeddedConfigResourcePath", EmbeddedConfigResourcePath)
      .Member("minTimeBetweenRequests", MinTimeBetweenRequests, TimeSpanConverter())
      .Member("maxInMemory", MaxInMemory)
      .Member("maxAgeInMemory", MaxAgeInMemory, TimeSpanConverter())
      .Member("offlineSupport", OfflineSupport)
      .Member("endpoint", endpoint)
      .Member("httpCacheMaxStorageBytes", HttpCacheMaxStorageBytes);
  if (endpoint) SetServiceEndpoint(*endpoint);
}

ConfigSettingsBuilder& ConfigSettingsBuilder::EmbeddedConfigResourcePath(std::string path) {
  Settings->EmbeddedConfigResourcePath = std::move(path);
  Settings->EmbeddedConfigLoader = nullptr;
  return *this;
}

ConfigSettingsBuilder& ConfigSettingsBuilder::EmbeddedConfigLoader(
    std::shared_ptr<IEmbeddedConfigLoader> loader) {
  Settings->EmbeddedConfigLoader = std::move(loader);
  Settings->EmbeddedConfigResourcePath.reset();
  return *this;
}

}  // namespace sdk::config
