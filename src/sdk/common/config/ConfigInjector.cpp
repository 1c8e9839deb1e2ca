#include "sdk/common/config/ConfigInjector.h"

#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/common/cache/FileSystemCache.h"
#include "sdk/common/http/services/CachedHttpService.h"

namespace sdk::config {

namespace {
constexpr const char* kFolder = "Orvane.ConfigSdk";
}

std::shared_ptr<ConfigInjector> ConfigInjector::Create(std::shared_ptr<ConfigSettings> settings) {
  return InjectorScope::GetInjector<ConfigInjector>(
      nullptr, [&] { return std::make_shared<ConfigInjector>(settings); });
}

ConfigInjector::ConfigInjector(std::shared_ptr<ConfigSettings> settings)
    : ConfigurableServiceInjector(std::move(settings)) {
  MarroService = [] { return marro::MarroService::Service(); };
  // Starting the user-id SDK here puts the id into the context before the first request reads it.
  UserId = [this] { return [service = MarroService.Value()] { return service->GetIdentifier(); }; };
  ConfigAnalytics = [] {
    return std::make_shared<ZuraConfigAnalytics>(analytics::EngineAnalyticsService::Service());
  };
  CacheDir = [this] { return ChooseCacheDir(); };
  ConfigPersister = [this] {
    return std::make_shared<FileSystemConfigPersister>(CacheDir.Value(),
                                                       CommonSettings.Value()->ApplicationVersion);
  };
  Service = [this] { return CreateService(); };
}

std::string ConfigInjector::ChooseCacheDir() const {
  std::string used = AddPath(CommonSettings.Value()->ApplicationDataPath, kFolder, "roots");
  std::string unused = AddPath(CommonSettings.Value()->ApplicationCachePath, kFolder, "roots");
  if (!ServiceSettings.Value()->OfflineSupport) std::swap(used, unused);
  if (unused != used) TryDelete(unused);
  return used;
}

HttpServicePtr ConfigInjector::CreateHttpService() const {
  const auto cache = std::make_shared<FileSystemCache<std::string, HttpCacheEntry>>(
      AddPath(CommonSettings.Value()->ApplicationDataPath, kFolder, "https-cache"),
      UriSerializer::Instance(), JsonSerializer<HttpCacheEntry>::Instance(), Executor.Value());
  cache->SetMaxBytes(ServiceSettings.Value()->HttpCacheMaxStorageBytes);
  cache->SetPruneFrequency(CommonSettings.Value()->HttpCachePruneFrequency);
  cache->UseLastAccessTime = true;
  return std::make_shared<CachedHttpService>(RawHttpService.Value(), Executor.Value(), cache,
                                             TimeFunctions.Value());
}

std::shared_ptr<IEmbeddedConfigLoader> ConfigInjector::CreateEmbeddedLoader() const {
  const ConfigSettings& settings = *ServiceSettings.Value();
  if (settings.EmbeddedConfigLoader) return settings.EmbeddedConfigLoader;
  if (!settings.EmbeddedConfigResourcePath) return std::make_shared<NullEmbeddedConfigLoader>();
  return std::make_shared<EngineEmbeddedConfigLoader>(*settings.EmbeddedConfigResourcePath);
}

std::shared_ptr<IConfigService> ConfigInjector::CreateService() const {
  ConfigSettings& settings = *ServiceSettings.Value();
  return std::make_shared<ConfigService>(ConfigService::Dependencies{
      .endpoint = settings.Endpoint(),
      .executor = Executor.Value(),
      .httpService = CreateHttpService(),
      .cacheMaxAge = settings.MaxAgeInMemory,
      .cacheSize = settings.MaxInMemory,
      .userIdFunc = UserId.Value(),
      .persister = ConfigPersister.Value(),
      .commonContextProvider = [context =
                                    CommonContext.Value()] { return context->GetContextFuture(); },
      .analytics = ConfigAnalytics.Value(),
      .embeddedConfigLoader = CreateEmbeddedLoader(),
  });
}

}  // namespace sdk::config
