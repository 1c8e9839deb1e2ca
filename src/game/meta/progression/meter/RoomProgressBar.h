#pragma once

#include "game/ui/hud/widgets/ProgressBar.h"

namespace quillmoor {

class RoomProgressionMeterPrize;
class RoomRewardProgressionData;

/// The bar of a prize track, with a chest at each prize's threshold.
class RoomProgressBar : public ProgressBar {
  ENGINE_TYPE(RoomProgressBar, ProgressBar)

 public:
  void Init(float curProgress, int totalNumberOfStarsInRoom,
            Shared<RoomRewardProgressionData> roomRewardProgressionData);
  /// The value and the track, keeping the chests as they are.
  void InitWithoutRewardsDisplay(float curProgress,
                                 Shared<RoomRewardProgressionData> roomRewardProgressionData);
  void Init(float curProgress);
  void SetPrizes(int numStars);
  Ref<RoomProgressionMeterPrize> GetMeterPrizeByIndex(int index) const;

  /// From the last prize to the first.
  const std::vector<Ref<RoomProgressionMeterPrize>>& meterPrizes() const {
    return _roomProgressionMeterPrizes;
  }
  const std::vector<Ref<RoomProgressionMeterPrize>>& roomProgressionMeterPrizes() const {
    return _roomProgressionMeterPrizes;
  }

 private:
  Ref<RectTransform> _prizeRoot;
  Ref<RoomProgressionMeterPrize> _prizePrefab;
  Shared<RoomRewardProgressionData> _roomRewardProgressionData;
  std::vector<Ref<RoomProgressionMeterPrize>> _roomProgressionMeterPrizes;
};

}  // namespace quillmoor
