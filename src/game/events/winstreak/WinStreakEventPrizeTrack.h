#pragma once

#include "game/economy/rewards/RewardData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"

namespace quillmoor {

class WinStreakEventPrizeBox;
class WinStreakEventRewardFlyer;

/// One reward of a tier's prize box, carried into the level by flyers.
class WinStreakEventRewardData : public RewardData {
  ENGINE_TYPE(WinStreakEventRewardData, RewardData)

 public:
  enum class RewardType { Boost, Moves };

  int GetRewardCount() const override { return rewardType == RewardType::Moves ? 1 : rewardCount; }
  std::string GetZuraResourceId() const override { return zuraResourceId; }

  RewardType rewardType = RewardType::Boost;
  Ref<WinStreakEventRewardFlyer> rewardFlyerPrefab;
  int rewardCount = 0;  ///< Flyers of a boost, or moves.
  std::string zuraResourceId;
};

/// What a tier's prize box gives in the next level. It has no processor of its own: the box gives
/// it.
class WinStreakEventTierRewardData : public RewardData {
  ENGINE_TYPE(WinStreakEventTierRewardData, RewardData)

 public:
  int GetRewardCount() const override;
  std::string GetZuraResourceId() const override { return zuraId; }

  std::vector<Shared<WinStreakEventRewardData>> rewardDatas;
  std::string zuraId;
};

/// A tier of a win streak: tier n is reached after n wins in a row.
class WinStreakEventPrizeTrackNode : public PrizeTrackNode {
  ENGINE_TYPE(WinStreakEventPrizeTrackNode, PrizeTrackNode)

 public:
  Ref<WinStreakEventPrizeBox> hudTierIconPrefab, tierPopupIconPrefab;
};

/// The tiers of a win streak.
class WinStreakEventPrizeTrackData : public PrizeTrackData {
  ENGINE_TYPE(WinStreakEventPrizeTrackData, PrizeTrackData)

 public:
  Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) override;
  Shared<WinStreakEventPrizeTrackNode> GetPrizeTrackNode(int index) const;
  int GetNumberOfPrizeTrackNodes() const { return int(winStreakEventPrizeTrackNodes.size()); }
  const std::vector<Shared<PrizeTrackNode>>& GetPrizeTrackNodes() const { return _prizeTrackNodes; }

  std::vector<Shared<WinStreakEventPrizeTrackNode>> winStreakEventPrizeTrackNodes;

 private:
  std::vector<Shared<PrizeTrackNode>> _prizeTrackNodes;
};

/// Keeps the streak: "prizeTrackProgress" is the current tier, "lastEarnedPrizeProgressValue" the
/// streak whose prize was last given.
class WinStreakEventPrizeTrackProcessor : public PrizeTrackProcessor {
 public:
  WinStreakEventPrizeTrackProcessor(Shared<WinStreakEventPrizeTrackData> data,
                                    std::optional<PrizeTrackProcessorSaveData> saveData);
  ~WinStreakEventPrizeTrackProcessor() override;

  bool ArePrizesRemainingInAnyTrack() const override { return true; }
  bool ArePrizesRemaining() const override { return true; }
  bool ShouldAwardPrize() const override;
  void ResetProgressInPrizeTrack() override;
  int GetProgressInPrizeTrack() const override { return progress(); }
  int GetProgressValueOfLastPrizeEarned() const override { return progress(); }
  bool IsThereAPrizeAtProgressValue(int /*progressUnits*/) const override { return progress() > 0; }
  int GetCurrentPrizeTrackNodeIndex() const override { return progress(); }
  Shared<PrizeTrackNode> GetCurrentPrizeTrackNode() const override;
  Shared<RewardData> GetNextReward() const override;
  int GetProgressValueOfLastPrizeInTrack() const override;
  void AddPrizeTrackProgress(int deltaProgressUnits) override;
  void RemovePrizeTrackProgress(int deltaProgressUnits) override;
  Task<bool> AwardPrizeInTrack(bool consume) override;
  std::vector<Shared<PrizeTrackNode>> GetPrizeTrackNodes() override;
  float GetPercentageComplete() const override;
  int GetNumberOfPrizeTracks() const override { return 1; }
  int GetCurrentPrizeTrackIndex() const override { return 0; }
  bool CompletedPrizeTrack() const override { return false; }

  /// Sets the streak aside at the first move of a level, and saves 0.
  void CacheAndResetProgressInPrizeTrack();
  /// A win puts what this attempt set aside back.
  void RevertPrizeTrackToCachedValues();
  /// The streak was broken: reports it and forgets what was set aside.
  void ResetWinStreakProgress(const std::string& zuraId);
  bool ShouldShowLevelExtender() const { return _prizeTrackProgressCache > 0; }
  Shared<WinStreakEventPrizeTrackNode> GetPrizeTrackNodeForLevelExtender() const;
  int cachedStreak() const { return _prizeTrackProgressCache; }
  void Dispose();

 protected:
  PrizeTrackProcessorSaveData CreateSaveData() const override;

 private:
  int progress() const { return ReadInt(PRIZE_TRACK_PROGRESS); }
  int lastEarned() const { return ReadInt(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE); }
  void ApplyABTestVariants();

  Shared<WinStreakEventPrizeTrackData> _winStreakEventPrizeTrackData;
  Shared<ABTestService> _abTestService;
  int _prizeTrackProgressCache = 0;
  int _lastEarnedPrizeProgressValueCache = 0;
  bool _hasCache = false;  ///< Only what this attempt set aside is ever put back.
};

}  // namespace quillmoor
