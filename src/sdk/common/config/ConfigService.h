#pragma once

#include "sdk/common/cache/MemoryCache.h"
#include "sdk/common/config/ConfigAnalytics.h"
#include "sdk/common/config/ConfigPersister.h"
#include "sdk/common/config/EmbeddedConfigLoader.h"
#include "sdk/common/config/IConfigService.h"
#include "sdk/common/http/JsonHttpService.h"

namespace sdk::config {

/// Posts the context for a version token, then keeps the version it has, applies the deltas from
/// it, or downloads the whole document.
class ConfigService final : public IConfigService,
                            public std::enable_shared_from_this<ConfigService> {
 public:
  using UserIdFunc = std::function<std::optional<std::string>()>;

  struct Dependencies {
    Uri endpoint;
    ExecutorPtr executor;
    HttpServicePtr httpService;
    engine::TimeSpan cacheMaxAge;
    int cacheSize = 0;
    UserIdFunc userIdFunc;
    std::shared_ptr<IConfigPersister> persister;
    ContextAccumulator::FutureProvider commonContextProvider;
    std::shared_ptr<IConfigAnalytics> analytics;
    std::shared_ptr<IEmbeddedConfigLoader> embeddedConfigLoader;
  };

  explicit ConfigService(Dependencies dependencies);

  using IConfigService::GetRoot;
  void Refresh() override;
  void AddContextProvider(const ContextAccumulator::PlainProvider& provider) override {
    _context.AddProvider(provider);
  }
  void RemoveContextProvider(const ContextAccumulator::PlainProvider& provider) override {
    _context.RemoveProvider(provider);
  }

 private:
  using ConfigFuture = IFuture<ConfigRecordPtr>;

  struct Root {
    std::string name;
    RootType type;
  };
  struct CacheEntry {
    bool needRefresh = true;
    bool configDisposed = false;
    std::weak_ptr<AbstractCommonFuture> config;
  };
  struct PostContextResponse {
    void DescribeJson(JsonTable& table);

    std::string token;
    std::optional<Uri> redemptionUrl;
    std::string hash;
  };

  FutureState GetRoot(const std::string& name, const RootType& type) override;
  ConfigFuture Reopen(const Root& root, const FutureState& previous);
  void WatchDisposal(const std::string& name, ConfigRecord& config);

  ConfigFuture OpenRoot(const Root& root, const ConfigRecordPtr& previous);
  IFuture<PostContextResponse> PostContext(const std::string& name, const Context& context) const;
  ConfigFuture ProcessResponse(const Root& root, const PostContextResponse& response,
                               const ConfigRecordPtr& previous);
  ConfigFuture FetchRoot(const Root& root, const std::optional<Uri>& redemptionUrl);
  ConfigRecordPtr AcceptDocument(const Root& root, const TypedHttpResponse<Json>& response) const;
  ConfigFuture FetchDeltas(const Root& root, const std::string& fromToken,
                           const std::string& toToken);
  ConfigRecordPtr ApplyDeltas(const Root& root, const std::string& fromToken,
                              const std::string& toToken, const Json& deltas) const;
  ConfigRecordPtr LoadLocal(const Root& root) const;
  /// Null when there is none, or when it does not fit the root's type.
  Json LoadEmbedded(const Root& root) const;

  Dependencies _uses;
  JsonHttpService _httpService;
  ContextAccumulator _context;
  MemoryCache<std::string, FutureState> _strongReferenceCache;
  std::map<std::string, CacheEntry> _roots;
};

}  // namespace sdk::config
