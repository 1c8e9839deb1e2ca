/*
 * Builds the rating service during startup. Perform loads the configuration, creates the service
 * over the player's save area and publishes it through RateMeService::Instance; only an eligible
 * player's service is also registered as a service and popup provider. Test variants are applied
 * to the same shared configuration after that decision and again at each later update.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/config/abtest/ABTestService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/rateme/RateMeService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

/// Creates the prompt that asks for a rating.
class InitActionRateMeService : public InitAction {
  ENGINE_TYPE(InitActionRateMeService, InitAction)

 public:
  InitActionRateMeService()
      : InitAction({"InitActionAssetLoader", "InitActionPopupService", "InitActionMemoryCard",
                    "InitActionABTestService"}) {}

  static constexpr char CONFIG[] = "Assets/Data/Quillmoor/RateMe/RateMeServiceConfig.asset";

  Routine Perform() override;

  Shared<ABTestService> abTestService;
  // Kept as a member because the variants handler reads the loaded configuration from it after
  // Perform has ended.
  AssetHandle<RateMeServiceConfig> configAsyncHandle;

 private:
  void HandleOnVariantsUpdated();
};

ENGINE_DESCRIBE(InitActionRateMeService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionRateMeService");
}

Routine InitActionRateMeService::Perform() {
  const auto memoryCard = Service::Get<MemoryCard>();
  const auto popups = Service::Get<PopupService>();
  abTestService = Service::Get<ABTestService>();
  // Subscribed before the load. An update that arrives while there is no configuration is skipped
  // by the handler, and the overrides at the end of Perform make up for it.
  if (abTestService)
    abTestService->VariantsUpdated.Add(this, &InitActionRateMeService::HandleOnVariantsUpdated);
  // Without a save there is nothing to build on, yet the action still has to report completion, as
  // on every path out of here.
  if (!memoryCard) {
    OnComplete();
    co_return;
  }
  configAsyncHandle = Assets::Load<RateMeServiceConfig>(CONFIG);
  if (const Shared<RateMeServiceConfig> config = co_await configAsyncHandle) {
    const auto service = MakeShared<RateMeService>(config, memoryCard->rateMeServiceSaveData);
    RateMeService::Instance = service;
    // Decided on the configuration as shipped; the variants apply from here on.
    if (service->HasValidSaveData() && config->state && !service->UserWasRatedOrSurvey()) {
      Service::Set<RateMeService>(service);
      if (popups) popups->RegisterPopupProvider(service);
    }
    if (abTestService) abTestService->PerformOverrides(config);
  }
  OnComplete();
}

void InitActionRateMeService::HandleOnVariantsUpdated() {
  if (const auto config = configAsyncHandle.Result(); config && abTestService)
    abTestService->PerformOverrides(config);
}

}  // namespace quillmoor
