/*
 * Brings the estate's decoration mode into being during start-up. Perform fetches the
 * configuration, through the game config service when there is one and straight from the assets
 * otherwise, and hands it to Create. Create fills the choice inventory, wraps it in a controller,
 * builds the decoration service on both and publishes it. The popup providers come last, because
 * they take the finished service and parts of the configuration.
 */
#include "engine/reflect/Describe.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/config/abtest/ABTestService.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/service/DecoPopupProviders.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/world/MetaGameService.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

/// Loads the decoration inventory and creates the decoration service with its popups.
class InitActionMetaDecoService : public InitAction {
  ENGINE_TYPE(InitActionMetaDecoService, InitAction)

 public:
  // The names match services that Create looks up, such as time, memory card and rewards. A newly
  // needed service calls for its action in this list too.
  InitActionMetaDecoService()
      : InitAction({"InitActionAssetLoader", "InitActionMetaControllersService",
                    "InitActionPopupService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionRewardService", "InitActionLocalization",
                    "InitActionPlayFabServices", "InitActionSocialService",
                    "InitActionABTestService", "InitActionGameConfig", "InitActionInventoryService",
                    "InitActionZura"}) {}

  Routine Perform() override;

 private:
  void Create(Shared<MetaDecoServiceConfig> config);
};

ENGINE_DESCRIBE(InitActionMetaDecoService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionMetaDecoService");
}

Routine InitActionMetaDecoService::Perform() {
  Shared<MetaDecoServiceConfig> config;
  if (const auto configs = Service::Get<GameConfigService>()) {
    const auto load = configs->GetConfig<MetaDecoServiceConfig>(
        "MetaDecoServiceConfig", [&](Shared<MetaDecoServiceConfig> loaded) { config = loaded; });
    // The wait for the callback is bounded at two frames, so a configuration that does not arrive
    // in that time is passed on as null instead of holding up start-up.
    co_await load.AsTask();
    // The callback comes in the frame after the load.
    for (int frame = 0; !config && frame < 2; ++frame) co_await NextFrame();
  } else {
    config = co_await Assets::Load<MetaDecoServiceConfig>("MetaDecoServiceConfig").AsTask();
  }
  Create(config);
  // Signalled after Create has published the service, so whoever waits for this action can find
  // it.
  OnComplete();
}

void InitActionMetaDecoService::Create(Shared<MetaDecoServiceConfig> config) {
  const auto time = Service::Get<TimeService>();
  const auto inventory = MakeShared<DecoChoiceInventory>(time);
  // The inventory is filled before anyone receives it, because the service's constructor may start
  // loading sets at once, and that load reads the saved override keys.
  inventory->Initialize();
  inventory->LoadInitialData();
  inventory->SaveGame(false);
  const auto controller = MakeShared<DecoChoiceInventoryController>(
      inventory, Service::Get<SocialService>(), time, Service::Get<PlayFabRequestService>());
  // Construction already subscribes to events and may begin loading, so its arguments must be
  // ready for use here.
  const auto service = MakeShared<MetaDecoService>(
      config, Service::Get<MemoryCard>(), inventory, controller, Service::Get<ABTestService>(),
      time, Service::Get<LocalizationService>(), Service::Get<InventoryService>(),
      Service::Get<MetaGameService>(), Service::Get<RewardService>(), Service::Get<ZuraService>(),
      Service::Get<SocialService>());
  Service::Set<MetaDecoService>(service);
  const auto popups = Service::Get<PopupService>();
  // The service stays registered without a configuration; only the popups are left out, since
  // their settings come from it.
  if (!popups || !config) return;
  popups->RegisterPopupProvider(MakeShared<DecoSetPromoPopupProvider>(
      Service::Get<LocalizationService>(), service, config->promoPopupInfoConfig,
      Service::Get<MemoryCard>()));
  popups->RegisterPopupProvider(MakeShared<IntroMomentDecoSetPopupProvider>(
      Service::Get<MetaGameService>(), service, config->introMomentPopupInfoConfig));
}

}  // namespace quillmoor
