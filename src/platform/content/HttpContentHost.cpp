/*
 * Fetches the bundles of remote labels one after another and stores each in a cache folder under
 * its hash. The expected bytes are built from the local catalogue first; they decide whether
 * anything is missing, how much to count and whether the answer is right. Progress, error and
 * outcome all travel through the shared Download, which the caller watches while the coroutine
 * runs on over many frames.
 */
#include "platform/content/HttpContentHost.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/system/Settings.h"
#include "engine/text/Strings.h"
#include "platform/content/ContentBundle.h"
#include "platform/http/Http.h"
#include "platform/http/Url.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace platform {
namespace {

using engine::Download;
using engine::Settings;
using engine::Shared;
using engine::Task;

constexpr double kTimeoutSeconds = 30;

bool IsRemote(const std::string& label) {
  const auto listed = engine::strings::Split(Settings::GetString("content.remoteLabels"), ',');
  return std::ranges::any_of(listed, [&](const std::string& entry) {
    // Blanks around a name are dropped, so "a, b" lists both "a" and "b".
    return entry == "*" || engine::strings::Trim(entry) == label;
  });
}

std::string CacheFolder() { return files::Join(Folders::Cache(), "bundles"); }

std::string CachePath(const ContentBundle& bundle) {
  return files::Join(CacheFolder(), bundle.hash);
}

/// The label's bundle, when it has still to be fetched.
std::optional<ContentBundle> MissingBundle(const std::string& label) {
  if (!IsRemote(label)) return std::nullopt;
  ContentBundle bundle = ContentBundle::ForLabel(label);
  // Existence is enough of a test because the file is named by its content's hash: a changed
  // bundle looks for another file and is fetched anew.
  if (bundle.bytes.empty() || files::Exists(CachePath(bundle))) return std::nullopt;
  return bundle;
}

/// Requests one bundle, counting up to `size` of its bytes into `download` as they arrive.
Task<HttpResponse> RequestBundle(std::string label, int64_t size, Shared<Download> download) {
  const std::string host = Settings::GetString("content.host", "https://content.quillmoor.test");
  const engine::TaskSource<HttpResponse> answer;
  const HttpCall call = Http::Send(
      {.url = host + "/bundles/" + Url::Escape(label), .timeoutSeconds = kTimeoutSeconds},
      [answer](const HttpResponse& response) { answer.SetResult(response); });

  const int64_t before = download->receivedBytes;
  while (call.IsRunning()) {
    // Capped at the bundle's size, so a longer answer cannot push the count too far: with 100
    // before, a size of 50 and 70 received, it shows 150.
    download->receivedBytes = before + std::min(call.BytesReceived(), size);
    co_await engine::NextFrame();
  }
  // Takes the partial count back; FetchAll adds the full size only once the bundle is stored, so a
  // failed one leaves nothing counted.
  download->receivedBytes = before;
  co_return co_await answer;
}

/// Why the answer could not be kept as `bundle`; empty when it was.
std::string Keep(const HttpResponse& response, const ContentBundle& bundle) {
  if (response.IsNetworkError()) return response.error;
  if (!response.IsSuccess()) return fmt::format("status {}", response.status);
  if (response.body != bundle.bytes) return "the bundle does not match the catalogue";
  return files::TryWrite(CachePath(bundle), response.body) ? "" : "the bundle cannot be stored";
}

Task<> FetchAll(std::vector<std::string> labels, Shared<Download> download) {
  // Lets Fetch return before the outcome is set, even when no label needs fetching.
  co_await engine::NextFrame();
  for (const std::string& label : labels) {
    // Looked up at each turn, not once for the list, so a label named twice is skipped after its
    // first copy is stored.
    const std::optional<ContentBundle> bundle = MissingBundle(label);
    if (!bundle) continue;
    const int64_t size = std::ssize(bundle->bytes);
    const std::string failure = Keep(co_await RequestBundle(label, size, download), *bundle);
    if (!failure.empty()) {
      download->error = fmt::format("Cannot download \"{}\": {}", label, failure);
      // The first failure ends the run, but bundles stored before it stay in the cache and are
      // skipped next time.
      break;
    }
    download->receivedBytes += size;
  }
  // Success is read from the error text, so `download` must arrive with an empty one.
  download->outcome.SetResult(download->error.empty());
}

}  // namespace

int64_t HttpContentHost::PendingBytes(const std::string& label) {
  const std::optional<ContentBundle> bundle = MissingBundle(label);
  return bundle ? std::ssize(bundle->bytes) : 0;
}

void HttpContentHost::Fetch(std::vector<std::string> labels, Shared<Download> download) {
  FetchAll(std::move(labels), std::move(download));
}

void HttpContentHost::ClearCache() {
  try {
    files::DeleteFolder(CacheFolder());
  } catch (const IoError& error) {
    engine::Log::Warning(error.what());
  }
}

}  // namespace platform
