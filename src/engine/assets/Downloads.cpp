/*
 * Measures and starts downloads of labelled content through one host that the whole program
 * shares. With no host set nothing is pending, and a download only has its success posted to the
 * frame loop.
 */
#include "engine/assets/Downloads.h"

#include "engine/loop/FrameLoop.h"

namespace engine {
namespace {

Shared<ContentHost> theHost;

}  // namespace

float Download::PercentComplete() const {
  // A success counts as 1 whatever the byte counts, so a download of 0 bytes goes straight from 0
  // to 1.
  if (IsDone() && !Failed()) return 1;
  return totalBytes > 0 ? static_cast<float>(receivedBytes) / totalBytes : 0;
}

void Downloads::SetHost(Shared<ContentHost> host) { theHost = std::move(host); }

int64_t Downloads::PendingBytes(const std::vector<std::string>& labels) {
  int64_t bytes = 0;
  for (const std::string& label : labels) bytes += theHost ? theHost->PendingBytes(label) : 0;
  return bytes;
}

Task<int64_t> Downloads::PendingBytesAsync(std::vector<std::string> labels) {
  co_await NextFrame();
  co_return PendingBytes(labels);
}

Shared<Download> Downloads::Start(std::vector<std::string> labels) {
  const auto download = MakeShared<Download>();
  download->totalBytes = PendingBytes(labels);
  if (download->totalBytes > 0) {
    // Only a host can make the total positive, so theHost is set here.
    theHost->Fetch(std::move(labels), download);
  } else {
    FrameLoop::Post([download] { download->outcome.SetResult(true); });
  }
  return download;
}

void Downloads::ClearCache() {
  if (theHost) theHost->ClearCache();
}

}  // namespace engine
