#pragma once

#include "sdk/common/cache/CachePersister.h"
#include "sdk/common/cache/PruningCache.h"
#include "sdk/common/http/HttpResponse.h"

namespace sdk {

/// A stored response, and what is needed to revalidate it.
struct HttpCacheEntry {
  static constexpr int64_t NoMaxAge = -1;

  bool IsEmpty() const { return Expiration < 0 && !LastModified && !ETag; }
  std::string ToString() const;
  void DescribeJson(JsonTable& table);

  std::optional<std::string> ETag;
  HttpResponsePtr Response;       ///< Null stands for a miss.
  int64_t Expiration = NoMaxAge;  ///< Milliseconds since 1970; it is fresh until then.
  std::optional<std::string> LastModified;
};

/// By the text of the request's address.
using HttpCache = ICache<std::string, HttpCacheEntry>;

/// Stores an entry as JSON, with the body's bytes as they are in a hidden file beside it.
class HttpCachePersister final : public ICachePersister<std::string, HttpCacheEntry> {
 public:
  Bytes SerializeKey(const std::string& address) const override { return address; }
  int64_t Write(const std::string& file, const HttpCacheEntry& entry) const override;
  HttpCacheEntry Read(const std::string& file, bool useLastAccessTime) const override;
  void Delete(const std::string& file) const override;
  int64_t CompanionBytes(const std::string& file) const override;
};

}  // namespace sdk
