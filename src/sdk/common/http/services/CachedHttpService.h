/*
 * Puts a response cache in front of another HTTP service, using a cache passed in or one it
 * creates. Responses to GET requests carry a header that tells hits from misses, which `FromCache`
 * reads. Instances must be owned by a shared pointer, because each fetch calls `shared_from_this`.
 */
#pragma once

#include "sdk/common/http/IHttpService.h"
#include "sdk/common/http/services/HttpCacheEntry.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

/// Answers GET requests from a cache while the server's max-age lasts, and revalidates afterwards.
/// Other methods pass through untouched.
class CachedHttpService final : public IHttpService,
                                public std::enable_shared_from_this<CachedHttpService> {
 public:
  static constexpr const char* CacheHeader = "X-QV-Cache";
  static constexpr const char* CacheHeaderHit = "hit";
  static constexpr const char* CacheHeaderMiss = "miss";

  CachedHttpService(HttpServicePtr service, ExecutorPtr executor,
                    std::shared_ptr<HttpCache> httpCache, ClockPtr timeFunctions = nullptr);
  /// With a cache in memory; no `maxAge` means no age limit.
  CachedHttpService(HttpServicePtr service, ExecutorPtr executor,
                    std::optional<engine::TimeSpan> maxAge = std::nullopt,
                    int maxSize = std::numeric_limits<int>::max(),
                    uint64_t maxMemoryBytes = std::numeric_limits<int64_t>::max(),
                    ClockPtr timeFunctions = nullptr);

  HttpFuture Request(const HttpRequest& request) override;
  void Invalidate(const HttpRequest& request) { _httpCache->Invalidate(request.Uri.ToString()); }
  void InvalidateAll() { _httpCache->InvalidateAll(); }

 private:
  // `stale` is the expired entry being revalidated, or an empty one after a miss.
  HttpFuture Fetch(const HttpRequest& request, const HttpCacheEntry& stale);
  // `entry` starts as the stale entry and is updated or replaced before it is put back, hence the
  // copy.
  void Store(const std::string& address, HttpCacheEntry entry, const HttpResponse& response);

  HttpServicePtr _service;
  ExecutorPtr _executor;
  std::shared_ptr<HttpCache> _httpCache;
  ClockPtr _timeFunctions;
};

// Only the value `hit` counts, so misses and unmarked responses both give false.
template <class T>
bool FromCache(const TypedHttpResponse<T>& response) {
  return response.Headers.Get(CachedHttpService::CacheHeader) == CachedHttpService::CacheHeaderHit;
}

}  // namespace sdk
