/*
 * Creates one reward element under _content for each prize of a chest, and initializes it with
 * that prize.
 */
#include "game/ui/hud/panels/PrizeDisplay.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/ui/windows/widgets/RewardElementInStarterBundleUI.h"

namespace quillmoor {

ENGINE_DESCRIBE(PrizeDisplay) { ENGINE_FIELDS(_nonStoreOfferScreenRewardElement, _content); }

Task<> PrizeDisplay::InitializePrizePopup(Shared<RewardData> rewardData) {
  const auto chest = rewardData.As<MultiPrizeRewardData>();
  if (!chest) co_return;
  for (const Shared<RewardData>& prize : chest->prizeRewardDatas) {
    // Each element is awaited before the next is requested, which keeps the prizes in order; one
    // that can't be created ends the list there.
    const Ref<SceneObject> element =
        co_await _nonStoreOfferScreenRewardElement.InstantiateAsync(_content);
    if (!element) co_return;
    element->GetComponent<RewardElementInStarterBundleUI>()->Init(prize);
  }
}

}  // namespace quillmoor
