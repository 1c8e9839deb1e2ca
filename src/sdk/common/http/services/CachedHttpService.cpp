/*
 * Answers GET requests from stored responses and renews them with conditional requests once they
 * expire. `Request` looks up the address and either completes at once from a fresh entry or calls
 * `Fetch`. `Fetch` sends the request, has `Store` update the cache for the listed statuses, and
 * then chooses between the new response and the stored one. Entries travel by value, so a pending
 * fetch works on the entry it started with.
 */
#include "sdk/common/http/services/CachedHttpService.h"

#include "engine/text/Strings.h"
#include "sdk/common/cache/MemoryCache.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/http/HttpFutureExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

namespace strings = engine::strings;

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Http.CachedHttpService");

constexpr int kNotModified = 304;
const std::set<int> CacheStatusCodes = {200, 201, kNotModified};

struct CacheControl {
  bool noStore = false;
  std::optional<int64_t> maxAgeSeconds;  ///< Absent too when it is not a number.
};

// `no-store, Max-Age=60` gives `noStore` true and `maxAgeSeconds` 60, since the text is lowered
// and names are trimmed. A bare `max-age` leaves the age absent.
CacheControl ParseCacheControl(const std::string& header) {
  CacheControl control;
  for (const std::string& directive : strings::Split(strings::ToLower(header), ',')) {
    const std::vector<std::string> parts = strings::Split(directive, '=');
    const std::string name = strings::Trim(parts[0]);
    if (name == "no-store") control.noStore = true;
    if (name == "max-age")
      control.maxAgeSeconds = strings::TryParseInt64(parts.size() > 1 ? parts[1] : "");
  }
  // Keeps the sum with the clock from overflowing.
  if (auto& age = control.maxAgeSeconds) age = std::clamp<int64_t>(*age, INT32_MIN, INT32_MAX);
  return control;
}

HttpResponsePtr Marked(const HttpResponse& response, const char* mark) {
  return HttpResponseBuilder::From(response)
      .AddHeader(CachedHttpService::CacheHeader, mark)
      .Build();
}

}  // namespace

CachedHttpService::CachedHttpService(HttpServicePtr service, ExecutorPtr executor,
                                     std::shared_ptr<HttpCache> httpCache, ClockPtr timeFunctions)
    : _service(std::move(service)),
      _executor(std::move(executor)),
      _httpCache(std::move(httpCache)),
      _timeFunctions(timeFunctions ? timeFunctions : TimeFunctions::Instance()) {}

CachedHttpService::CachedHttpService(HttpServicePtr service, ExecutorPtr executor,
                                     std::optional<engine::TimeSpan> maxAge, int maxSize,
                                     uint64_t maxMemoryBytes, ClockPtr timeFunctions)
    : CachedHttpService(std::move(service), std::move(executor), nullptr,
                        std::move(timeFunctions)) {
  // Built in the body because it needs `_executor` and `_timeFunctions`, which the delegated
  // constructor has set by now. The cache thus shares this service's clock, even when that is the
  // default one.
  const auto cache =
      std::make_shared<MemoryCache<std::string, HttpCacheEntry>>(_executor, _timeFunctions);
  cache->SetMaxSize(maxSize);
  cache->SetMaxUnsignedBytes(maxMemoryBytes);
  cache->SetMaxAge(maxAge);
  // Integer division: a size of 100 gives 25, and one below 4 gives 0.
  cache->pruneEvery = maxSize / 4;
  _httpCache = cache;
}

HttpFuture CachedHttpService::Request(const HttpRequest& request) {
  if (request.Method != HttpRequestMethod::GET) return _service->Request(request);

  const std::string address = request.Uri.ToString();
  const HttpCacheEntry entry = _httpCache->Get(address);
  if (!entry.Response) {
    Log.Debug("Cache miss for " + address);
    return Fetch(request, {});
  }
  // An entry expiring at 5000 has 1000 ms left at time 4000, and is still fresh with 0 left.
  // `NoMaxAge` is negative, so such an entry is revalidated on every request.
  if (const int64_t left = entry.Expiration - _timeFunctions->CurrentTimeMillis(); left >= 0) {
    Log.Debug(fmt::format("Cache hit for {}, expires in {} ms.", address, left));
    return CompletedFuture(*_executor, entry.Response);
  }

  Log.Debug("Expired cache hit for " + address);
  HttpRequestBuilder conditional = HttpRequestBuilder::From(request);
  // These let the server answer 304 without sending the body again. An entry that has neither is
  // fetched with a plain request.
  if (entry.ETag) conditional.Header("If-None-Match", *entry.ETag);
  if (entry.LastModified) conditional.Header("If-Modified-Since", *entry.LastModified);
  return Fetch(conditional.Build(), entry);
}

HttpFuture CachedHttpService::Fetch(const HttpRequest& request, const HttpCacheEntry& stale) {
  const std::string address = request.Uri.ToString();
  // Holds a share in the service, so the answer can still be stored after the caller has let the
  // service go.
  const auto store = [self = shared_from_this(), address, stale](const HttpResponsePtr& response) {
    self->Store(address, stale, *response);
  };
  return OnStatus(_service->Request(request), CacheStatusCodes, store)
      .Then([address, stale](const HttpResponsePtr& response) {
        // A 304 with no stored response is possible when the caller's own headers made the request
        // conditional. There is nothing to put in its place, so it goes back marked as a miss.
        if (response->StatusCode != kNotModified || !stale.Response)
          return Marked(*response, CacheHeaderMiss);
        Log.Debug(fmt::format("GET returned 304 for {}, using cached response.", address));
        return stale.Response;
      });
}

void CachedHttpService::Store(const std::string& address, HttpCacheEntry entry,
                              const HttpResponse& response) {
  if (!response.Request) return;
  const CacheControl control = ParseCacheControl(response.Headers.Get("Cache-Control"));
  // With a clock of 10000 and a max-age of 60, the entry expires at 70000.
  const int64_t expiration =
      control.maxAgeSeconds ? _timeFunctions->CurrentTimeMillis() + 1000 * *control.maxAgeSeconds
                            : HttpCacheEntry::NoMaxAge;

  if (response.StatusCode == kNotModified) {
    // If neither the stored entry nor the 304 has a max-age, both expirations are `NoMaxAge` and
    // nothing needs writing.
    if (control.noStore || !entry.Response || expiration == entry.Expiration) return;
    entry.Expiration = expiration;
  } else {
    // The copy is marked as a hit when stored, so later answers can return it as it is.
    entry = {response.Headers.Find("ETag"), Marked(response, CacheHeaderHit), expiration,
             response.Headers.Find("Last-Modified")};
    // An entry that is already expired and has no validator could be neither served nor
    // revalidated. Invalidating, instead of just returning, also drops an older response kept for
    // the address.
    if (control.noStore || entry.IsEmpty()) return _httpCache->Invalidate(address);
  }
  _httpCache->Put(address, entry);
  Log.Trace([entry] { return "HTTP Cache Entry: " + entry.ToString(); });
}

}  // namespace sdk
