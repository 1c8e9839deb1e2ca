#pragma once

#include <typeindex>

#include "game/Game.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/meta/progression/RoomReward.h"

namespace quillmoor {

class RoomProgressionMeterPrize;
class RoomProgressionManagerState;
class TopHudController;
struct MetaRoomProgressData;

/// The prize track of one room or decoration set: the saved stars spent on it, which prize is due,
/// and the little sequence that shows a spend (meter, prize popup, save).
class RoomProgressionManager : public Object {
 public:
  /// The top HUD's controller, or none while there are no windows (in a test, say).
  static Ref<TopHudController> TopHud();

  static inline Event<Shared<RoomProgressionManager>> OnRoomProgressionManagerInitialized;
  Event<> OnNewRoomUnlocked;
  Event<Shared<Object>> OnProgressUpdated;
  Event<Ref<RoomProgressionMeter>> OnRoomProgressionMeterUpdated;

  /// Handed back through `OnProgressUpdated` when the update ends.
  Shared<Object> completedContext;
  RewardStatus rewardStatus = RewardStatus::NotProcessed;

  RoomProgressionManager();
  RoomProgressionManager(Shared<MemoryCard> memoryCard, Shared<RewardService> rewardService);
  ~RoomProgressionManager() override;

  bool isInitialized() const { return _progressDataProvider != nullptr; }
  std::string GetChapterName() const;
  ChapterType sourceMetaType() const;
  Shared<IProgressDataProvider> progressDataProvider() const { return _progressDataProvider; }

  // The saved record.
  /// None without a save; a new record, not yet stored, when the save has none for the id.
  static Shared<MetaRoomProgressData> RetrieveMetaRoomProgressData(Shared<MemoryCard> memoryCard,
                                                                   std::string_view chapterId);
  void UpdateMetaRoomProgressData();
  void StoreMetaRoomProgressData();
  void UpdateMetaRoomProgressDataStars(int starCountToAdd);
  void SetMetaRoomProgressDataStars(int starsSpent);
  void MarkAsVisited();
  float GetMetaRoomProgressionPercentage() const;
  int GetSpentStars() const;
  int GetTotalStars() const;
  int GetTotalNumberOfStarsInRoom() const;
  int GetNextPrizeIndex() const;
  Shared<MetaRoomProgressData> metaRoomProgressData() const { return _metaRoomProgressData; }

  // Prizes.
  Shared<RoomReward> GetRoomReward(int index) const;
  Shared<RoomReward> GetNextRoomPrize() const;
  bool ShouldGrantRoomPrize(const Shared<RoomReward>& roomReward) const;
  void GrantRoomPrize();
  Shared<RoomReward> GetPendingRoomPrize() const { return _pendingReward; }
  void ResetPendingRoomPrize() { _pendingReward = nullptr; }

  // The flow.
  void LoadProgressDataProvider(Shared<IProgressDataProvider> progressDataProvider);
  /// Shows a spend already recorded: meter, then the pending prize's popup, then a save.
  void UpdateProgressAndAwardPrizes(int collectedStars, Shared<Object> context);
  void FinishProgressUpdate();
  void AwardNewRoomUnlocked();
  void FinishNewRoomUnlocked();

  void SetRoomProgressionMeter(Ref<RoomProgressionMeter> meter);
  void ClearRoomProgressionMeter(Ref<RoomProgressionMeter> meter);
  Ref<RoomProgressionMeter> GetRoomProgressionMeter() const { return _roomProgressionMeter; }
  Ref<RoomProgressionMeter> roomProgressionMeter() const { return _roomProgressionMeter; }
  Shared<RewardService> GetRewardService() const { return _rewardService; }
  Shared<RoomRewardProgressionData> GetRoomRewardProgressionData() const {
    return _roomRewardProgressionData;
  }
  Shared<RoomRewardProgressionData> roomRewardProgressionData() const {
    return _roomRewardProgressionData;
  }
  Ref<RoomProgressionMeterPrize> GetUIForCurrentPrize() const;

  template <class T>
  Shared<T> GetState() const {
    const auto found = _stateDictionary.find(std::type_index(typeid(T)));
    return found == _stateDictionary.end() ? nullptr : found->second.template As<T>();
  }
  Shared<StateMachine> stateMachine() const { return _stateMachine; }

  void Dispose();
  /// Grants the next prize with a test text, for the debug menu.
  void TestAwardPrize();

 private:
  void CreateStates();

  Shared<IProgressDataProvider> _progressDataProvider;
  Shared<MemoryCard> _memoryCard;
  Shared<RewardService> _rewardService;
  Shared<MetaRoomProgressData> _metaRoomProgressData;
  Shared<RoomRewardProgressionData> _roomRewardProgressionData;
  Ref<RoomProgressionMeter> _roomProgressionMeter;
  Shared<StateMachine> _stateMachine;
  std::map<std::type_index, Shared<RoomProgressionManagerState>> _stateDictionary;
  Shared<RoomReward> _pendingReward;
};

}  // namespace quillmoor
