#pragma once

#include "sdk/common/config/ConfigService.h"
#include "sdk/common/config/ConfigSettings.h"
#include "sdk/common/injection/ServiceInjector.h"
#include "sdk/marro/MarroService.h"

namespace sdk::config {

/// Builds the configuration service and what it works with.
class ConfigInjector final : public ConfigurableServiceInjector<IConfigService, ConfigSettings> {
 public:
  /// The current scope's injector, made with these settings when there is none.
  static std::shared_ptr<ConfigInjector> Create(std::shared_ptr<ConfigSettings> settings);
  explicit ConfigInjector(std::shared_ptr<ConfigSettings> settings);

  LazyService<marro::IMarroService> MarroService;
  LazyService<IConfigPersister> ConfigPersister;
  LazyService<IConfigAnalytics> ConfigAnalytics;
  Lazy<ConfigService::UserIdFunc> UserId;
  Lazy<std::string> CacheDir;

 private:
  std::string ChooseCacheDir() const;
  HttpServicePtr CreateHttpService() const;
  std::shared_ptr<IEmbeddedConfigLoader> CreateEmbeddedLoader() const;
  std::shared_ptr<IConfigService> CreateService() const;
};

}  // namespace sdk::config
