/*
 * Keeps each cached response on disk as a pair of files and joins them again on reading. The
 * persister's methods derive the second path from the first through `BodyFileOf`, so callers
 * handle a single file name.
 */
#include "sdk/common/http/services/HttpCacheEntry.h"

namespace sdk {

namespace {

namespace files = platform::files;

// An entry file `abc` gets the body file `.abc.body` in the same directory.
std::string BodyFileOf(const std::string& file) {
  return AddPath(ParentPath(file), "." + files::NameOf(file) + ".body");
}

}  // namespace

std::string HttpCacheEntry::ToString() const {
  return fmt::format("{{ETag:{},Expiration:{},LastModified:{},Response:{}}}", ETag.value_or(""),
                     Expiration, LastModified.value_or(""), Response ? Response->ToString() : "");
}

void HttpCacheEntry::DescribeJson(JsonTable& table) {
  SDK_JSON_MEMBERS(table, ETag, Response, Expiration, LastModified);
}

int64_t HttpCachePersister::Write(const std::string& file, const HttpCacheEntry& entry) const {
  const std::optional<Bytes> body = entry.Response ? entry.Response->Body() : std::nullopt;
  if (!body) throw std::invalid_argument("A cached response needs a body");
  HttpCacheEntry bodiless = entry;
  // `Response` is a shared pointer, so it is copied before the body is cleared; otherwise the
  // caller's entry would lose its body too.
  bodiless.Response = entry.Response->Copy();
  bodiless.Response->SetBody(std::nullopt);
  const std::string json = ToJson(bodiless);

  // Body first: an interrupted write must not pair a new tag with an old body.
  files::Write(BodyFileOf(file), *body);
  files::Write(file, json);
  // Counts both files: 200 bytes of JSON and a 1000-byte body give 1200.
  return std::ssize(json) + std::ssize(*body);
}

HttpCacheEntry HttpCachePersister::Read(const std::string& file, bool useLastAccessTime) const {
  const auto entry = FromJson<HttpCacheEntry>(files::Read(file));
  if (!entry.Response) throw FormatException("The entry has no response");
  entry.Response->SetBody(files::Read(BodyFileOf(file)));
  // Done last, so an entry that fails to load does not count as used.
  if (useLastAccessTime) TouchFile(file);
  return entry;
}

void HttpCachePersister::Delete(const std::string& file) const {
  // Deleting the entry first means an interruption leaves a stray body, not an entry without one.
  files::Delete(file);
  files::Delete(BodyFileOf(file));
}

int64_t HttpCachePersister::CompanionBytes(const std::string& file) const {
  return files::Info(BodyFileOf(file)).value_or(platform::FileInfo()).size;
}

}  // namespace sdk
