/*
 * Sets the bar's value and places a prize icon at each threshold along its width. The value has to
 * be set before the icons are built, because it decides which prizes show as claimed. Rebuilding
 * destroys the old icons first.
 */
#include "game/meta/progression/meter/RoomProgressBar.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/economy/rewards/RewardData.h"
#include "game/meta/progression/RoomReward.h"
#include "game/meta/progression/meter/RoomProgressionMeterPrize.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomProgressBar) { ENGINE_FIELDS(_prizeRoot, _prizePrefab); }

void RoomProgressBar::Init(float curProgress, int totalNumberOfStarsInRoom,
                           Shared<RoomRewardProgressionData> roomRewardProgressionData) {
  SetValue(curProgress);
  _roomRewardProgressionData = std::move(roomRewardProgressionData);
  SetPrizes(totalNumberOfStarsInRoom);
}

void RoomProgressBar::InitWithoutRewardsDisplay(
    float curProgress, Shared<RoomRewardProgressionData> roomRewardProgressionData) {
  // A star total of 0 makes SetPrizes return before it touches the existing icons.
  Init(curProgress, 0, std::move(roomRewardProgressionData));
}

void RoomProgressBar::Init(float curProgress) { SetValue(curProgress); }

void RoomProgressBar::SetPrizes(int numStars) {
  if (numStars == 0 || !_roomRewardProgressionData) return;
  for (const auto& prize : _roomProgressionMeterPrizes)
    if (prize) Destroy(prize->sceneObject);
  _roomProgressionMeterPrizes.clear();
  if (!_prizePrefab || !_prizeRoot) return;
  const auto& rewards = _roomRewardProgressionData->roomRewardDatas;
  const float width = _prizeRoot->Size().x;
  bool first = true;
  // Runs backwards, so the icon list starts with the last prize. Entries without a reward get no
  // icon and leave the first flag for the next one built.
  for (int i = int(rewards.size()) - 1; i >= 0; --i) {
    const auto& reward = rewards[i];
    if (!reward || !reward->RewardToGrant) continue;
    const auto icon = Instantiate(_prizePrefab, _prizeRoot);
    // With a value of 0.5 and 20 stars, 10 are spent: a prize at 5 is claimed, one at 15 is not.
    const bool claimed = curValue * numStars >= reward->NumberOfStarsSpentToUnlockReward;
    icon->Init(reward->RewardToGrant, first, i == 0, true, claimed, false);
    first = false;
    // With 20 stars and a width of 400, a threshold of 5 lands at x = 100.
    const float x = 1.f / float(numStars) * width * float(reward->NumberOfStarsSpentToUnlockReward);
    icon->transform->SetLocalPosition({x, 0, 0});
    _roomProgressionMeterPrizes.push_back(icon);
  }
}

// An index outside the built icons gives null, as does any index before icons exist.
Ref<RoomProgressionMeterPrize> RoomProgressBar::GetMeterPrizeByIndex(int index) const {
  return index >= 0 && index < std::ssize(_roomProgressionMeterPrizes)
             ? _roomProgressionMeterPrizes[index]
             : nullptr;
}

}  // namespace quillmoor
