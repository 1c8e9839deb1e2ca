/*
 * Builds the config for a popup that grants a reward itself, and opens the popup with it. The
 * status stays NotProcessed, which makes PrizePopup consume the transaction once its window is
 * shown.
 */
#include "game/economy/prizes/PrizePopupConfig.h"

#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

Shared<PrizePopupConfig> PrizePopupConfig::Granting(
    Shared<RewardData> reward, std::string title, Shared<CaptureGrantRewardPopupEvents> listener) {
  const auto config = MakeShared<PrizePopupConfig>();
  config->rewardToGrant = reward;
  config->transaction = reward;
  // A caller that passed no listener can subscribe through the one in the returned config.
  config->listenerForGrantPopupEvents =
      listener ? std::move(listener) : MakeShared<CaptureGrantRewardPopupEvents>();
  config->rewardService = Service::Get<RewardService>();
  config->popupMessage = std::move(title);
  return config;
}

void PrizePopupConfig::Open(std::string_view windowId) {
  // The config goes in as the first list entry, the one that PrizePopup::WindowPreShow reads.
  WindowManager::Instance()->NavigateTo(windowId,
                                        WindowViewConfiguration::WithList({SharedFrom(this)}));
}

}  // namespace quillmoor
