/*
 * Fills the parts of a starter bundle's panel from reward data: a picture and quantity for a
 * prize, and the coin count for the chest.
 */
#include "game/ui/windows/widgets/RewardElementInStarterBundleUI.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardsRendererDataConfig.h"

namespace quillmoor {

ENGINE_DESCRIBE(RewardElementInStarterBundleUI) {
  ENGINE_FIELDS(_rewardImage, _numberOfRewardGivenTextComponent, _particleSystems);
}

void RewardElementInStarterBundleUI::Init(const Shared<RewardData>& rewardData) {
  _numberOfRewardGivenTextComponent->SetText(rewardData->GetFormattedQuantityString());
  // The picture is optional, while the reward and the quantity text must exist. Without a renderer
  // configuration the image keeps the sprite it had.
  if (rewardData->rewardRendererDataConfig)
    _rewardImage->sprite = rewardData->rewardRendererDataConfig->rewardSpriteRef;
}

ENGINE_DESCRIBE(ChestPanelStarterBundleUI) { ENGINE_FIELDS(_chestPanelCoinCountTextComponent); }

void ChestPanelStarterBundleUI::Init(const Shared<RewardData>& coinRewardData) {
  // Here both the text and the reward may be missing, and the text then stays as it was.
  if (_chestPanelCoinCountTextComponent && coinRewardData)
    _chestPanelCoinCountTextComponent->SetText(coinRewardData->GetFormattedQuantityString());
}

}  // namespace quillmoor
