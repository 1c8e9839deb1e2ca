#include "game/startup/assets/ContentDownloadService.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

namespace {

constexpr float kTimeout = 10;

}  // namespace

/// Creates the service that downloads content, and waits for its configuration.
QUILLMOOR_START_UP_STEP(InitActionContentDownloadService, "InitActionServerEnvironmentManager",
                        "InitActionAssetLoader", "InitActionMemoryCard")

Routine InitActionContentDownloadService::Perform() {
  const auto service = MakeShared<ContentDownloadService>(Service::Get<MemoryCard>());
  Service::Set<ContentDownloadService>(service);
  co_await WaitAtMost(kTimeout, "the download configuration",
                      [service] { return service->isReady; });
  OnComplete();
}

}  // namespace quillmoor
