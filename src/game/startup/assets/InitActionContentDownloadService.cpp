#include "engine/reflect/Describe.h"
#include "game/startup/assets/ContentDownloadService.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service that downloads content, and waits for its configuration.
class InitActionContentDownloadService : public InitAction {
  ENGINE_TYPE(InitActionContentDownloadService, InitAction)

 public:
  InitActionContentDownloadService()
      : InitAction({"InitActionServerEnvironmentManager", "InitActionAssetLoader",
                    "InitActionMemoryCard"}) {}

  Routine Perform() override;

 private:
  static constexpr float kTimeout = 10;
};

ENGINE_DESCRIBE(InitActionContentDownloadService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionContentDownloadService");
}

Routine InitActionContentDownloadService::Perform() {
  const auto service = MakeShared<ContentDownloadService>(Service::Get<MemoryCard>());
  Service::Set<ContentDownloadService>(service);
  co_await WaitAtMost(kTimeout, "the download configuration",
                      [service] { return service->isReady; });
  OnComplete();
}

}  // namespace quillmoor
