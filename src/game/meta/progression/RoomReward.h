#pragma once

#include "game/Game.h"
#include "game/meta/world/chapters/ChapterType.h"

namespace quillmoor {

class MultiPrizeRewardData;

/// A prize of a track, due once that many stars have been spent on it.
class RoomReward : public Asset {
  ENGINE_TYPE(RoomReward, Asset)

 public:
  int NumberOfStarsSpentToUnlockReward = 0;
  Shared<RewardData> RewardToGrant;  ///< Also the transaction handed to the reward service.
};

/// The prizes of a room or a decoration set, in track order (thresholds ascending), and the gift
/// for opening the room.
class RoomRewardProgressionData : public Asset {
  ENGINE_TYPE(RoomRewardProgressionData, Asset)

 public:
  Shared<MultiPrizeRewardData> unlockRewardData;  ///< May be none.
  std::vector<Shared<RoomReward>> roomRewardDatas;
};

/// What a prize track belongs to: a chapter of the story or a decoration set.
class IProgressDataProvider {
 public:
  virtual ~IProgressDataProvider() = default;

  /// The key of the saved record.
  virtual const std::string& uid() const = 0;
  virtual std::string GetDisplayName() const = 0;
  virtual Shared<RoomRewardProgressionData> GetProgressionData() const = 0;
  virtual int GetTotalNumberOfStars() const = 0;
  virtual ChapterType GetSourceMetaType() const = 0;
};

}  // namespace quillmoor
