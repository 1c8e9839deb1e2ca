/*
 * Puts one reward's quantity text and picture on its bundle element; a reward without renderer
 * data gets its text only, and the image keeps whatever sprite it had before.
 */
#include "game/store/tiles/RewardElementInStarterBundleUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardsRendererDataConfig.h"

namespace quillmoor {

ENGINE_DESCRIBE(RewardElementInStarterBundleUI) { ENGINE_FIELDS(_rewardImage, _quantityText); }

void RewardElementInStarterBundleUI::Init(const Shared<RewardData>& rewardData) {
  _quantityText->SetText(rewardData->GetFormattedQuantityString());
  if (rewardData->rewardRendererDataConfig)
    _rewardImage->sprite = rewardData->rewardRendererDataConfig->rewardSpriteRef;
}

}  // namespace quillmoor
