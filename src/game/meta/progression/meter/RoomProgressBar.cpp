#include "game/meta/progression/meter/RoomProgressBar.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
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
  Init(curProgress, 0, std::move(roomRewardProgressionData));
}

void RoomProgressBar::Init(float curProgress) { SetValue(curProgress); }

void RoomProgressBar::SetPrizes(int) { NotBuiltYet("rooms"); }

Ref<RoomProgressionMeterPrize> RoomProgressBar::GetMeterPrizeByIndex(int index) const {
  return index >= 0 && index < std::ssize(_roomProgressionMeterPrizes)
             ? _roomProgressionMeterPrizes[index]
             : nullptr;
}

}  // namespace quillmoor
