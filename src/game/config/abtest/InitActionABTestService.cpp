/*
 * Start-up step that loads the test assets, builds the A/B test service around a PlayFab variant
 * provider and registers it. It then holds start-up frame by frame until the variants have loaded
 * or the time limit has passed. The step completes in both cases, so code that runs later can find
 * the service registered without the new variants being there.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestService.h"
#include "game/config/abtest/ABTestVariantProvider.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/ServerEnvironmentManager.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the A/B test service and waits briefly for the player's variants.
class InitActionABTestService : public InitAction {
  ENGINE_TYPE(InitActionABTestService, InitAction)

 public:
  /// Game time; past it, start-up goes on with the variants of the last run.
  static constexpr float TimeoutSeconds = 3.0f;

  InitActionABTestService()
      : InitAction({"InitActionServerEnvironmentManager", "InitActionMemoryCard",
                    "InitActionPlayFabLoginSequence", "InitActionSocialService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionABTestService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionABTestService");
}

Routine InitActionABTestService::Perform() {
  const std::vector<Shared<ABTestData>> tests = co_await Assets::LoadLabel<ABTestData>("AbTests");
  const auto memoryCard = Service::Get<MemoryCard>();
  const auto backend = Service::Get<PlayFabRequestService>();
  const auto service = MakeShared<ABTestService>();
  service->Init(MakeShared<PlayFabExperimentsVariantProvider>(
                    backend->playFabAuthenticator, memoryCard,
                    Service::Get<ServerEnvironmentManager>(), backend),
                tests, Service::Get<SocialService>(), memoryCard);
  // Registered after Init() but before the wait, so code running in the meantime gets an
  // initialised service whose variants may still be loading.
  Service::Set<ABTestService>(service);

  float waited = 0;
  // The flag is tested before the first frame is awaited, so variants that are already there cost
  // no wait. At 0.05 seconds a frame the loop gives up after about 60 frames.
  while (!service->variantsHaveLoaded && waited < TimeoutSeconds) {
    waited += Time::DeltaTime();
    co_await NextFrame();
  }
  OnComplete();
}

}  // namespace quillmoor
