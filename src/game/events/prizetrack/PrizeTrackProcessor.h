#pragma once

#include "engine/core/Log.h"
#include "game/events/prizetrack/PrizeTrackData.h"

namespace quillmoor {

enum class TransactionType;

/// The player's way along one event's prize track: the progress, which prize is next and whether it
/// is due. Its record is the very table kept in the event's save data.
class PrizeTrackProcessor : public Object {
 public:
  static constexpr char PRIZE_TRACK_PROGRESS[] = "prizeTrackProgress";
  static constexpr char PROGRESS_VALUE_OF_LAST_EARNED_PRIZE[] = "lastEarnedPrizeProgressValue";
  static constexpr char COMPLETED_PRIZE_TRACK[] = "completedPrizeTrack";

  PrizeTrackProcessor(Shared<PrizeTrackData> prizeTrackData,
                      std::optional<PrizeTrackProcessorSaveData> saveData);
  ~PrizeTrackProcessor() override;

  /// When a recorded prize leaves none remaining.
  Event<> OnPrizeTrackCompleted;
  Event<> OnPrizeAwardedFromTrackSuccess, OnPrizeAwardedFromTrackFailure;

  virtual bool ArePrizesRemainingInAnyTrack() const { return false; }
  virtual bool ArePrizesRemaining() const { return false; }
  virtual bool ShouldAwardPrize() const { return false; }
  /// Makes a fresh record when there is none or it is empty.
  virtual void Init();
  virtual void ResetProgressInPrizeTrack() {}
  virtual int GetProgressInPrizeTrack() const { return 0; }
  virtual int GetProgressValueOfLastPrizeEarned() const { return 0; }
  virtual bool IsThereAPrizeAtProgressValue(int /*progressUnits*/) const { return false; }
  virtual int GetCurrentPrizeTrackNodeIndex() const { return 0; }
  virtual Shared<PrizeTrackNode> GetCurrentPrizeTrackNode() const { return nullptr; }
  virtual Shared<RewardData> GetNextReward() const { return nullptr; }
  virtual int GetProgressValueOfLastPrizeInTrack() const { return 0; }
  virtual void AddPrizeTrackProgress(int /*deltaProgressUnits*/) {}
  virtual void RemovePrizeTrackProgress(int /*deltaProgressUnits*/) {}
  /// Grants the due prize (with `consume`) and records it; true when one was recorded.
  virtual Task<bool> AwardPrizeInTrack(bool consume);
  /// The first reward of that type in the filtered nodes, looking inside multi-rewards.
  virtual Shared<RewardData> GetRewardOfTypeInNodes(TransactionType transactionType);
  /// A filtered copy: disabled and unavailable prizes are dropped or replaced.
  virtual std::vector<Shared<PrizeTrackNode>> GetPrizeTrackNodes() { return {}; }
  virtual PrizeTrackProcessorSaveData GetSaveData() const { return _saveData; }
  virtual float GetPercentageComplete() const { return 0; }
  virtual int GetNumberOfPrizeTracks() const { return 0; }
  virtual int GetCurrentPrizeTrackIndex() const { return 0; }
  virtual std::string GetCustomProgressString() const { return {}; }
  virtual bool CompletedPrizeTrack() const { return false; }

  // The names the screens around a level use.
  virtual int GetCurrentProgressInPrizeTrack() const { return GetProgressInPrizeTrack(); }
  Shared<PrizeTrackData> prizeTrackData() const { return _prizeTrackData; }

 protected:
  virtual PrizeTrackProcessorSaveData CreateSaveData() const;
  void NotifyPrizeTrackComplete() { OnPrizeTrackCompleted(); }
  /// The filtered value of one reward: none when it may not be shown.
  Shared<RewardData> FilterReward(Shared<RewardData> reward) const;
  std::vector<Shared<PrizeTrackNode>> FilterNodes(std::vector<Shared<PrizeTrackNode>> nodes) const;
  int ReadInt(std::string_view key) const;
  bool ReadBool(std::string_view key) const;
  void Write(std::string_view key, Json value);

  Shared<PrizeTrackData> _prizeTrackData;
  PrizeTrackProcessorSaveData _saveData;
};

using IPrizeTrackProcessor = PrizeTrackProcessor;

/// A ladder of nodes; the progress is kept in the record.
class SinglePrizeTrackProcessor : public PrizeTrackProcessor {
 public:
  SinglePrizeTrackProcessor(Shared<SinglePrizeTrackData> data,
                            std::optional<PrizeTrackProcessorSaveData> saveData);
  ~SinglePrizeTrackProcessor() override;

  bool ArePrizesRemainingInAnyTrack() const override { return ArePrizesRemaining(); }
  bool ArePrizesRemaining() const override;
  bool ShouldAwardPrize() const override;
  void ResetProgressInPrizeTrack() override;
  int GetProgressInPrizeTrack() const override;
  int GetProgressValueOfLastPrizeEarned() const override;
  bool IsThereAPrizeAtProgressValue(int progressUnits) const override;
  int GetCurrentPrizeTrackNodeIndex() const override;
  Shared<PrizeTrackNode> GetCurrentPrizeTrackNode() const override;
  Shared<RewardData> GetNextReward() const override;
  int GetProgressValueOfLastPrizeInTrack() const override;
  void AddPrizeTrackProgress(int deltaProgressUnits) override;
  void RemovePrizeTrackProgress(int deltaProgressUnits) override;
  Task<bool> AwardPrizeInTrack(bool consume) override;
  /// The same, recording the given node's threshold as earned.
  Task<bool> AwardPrizeInTrack(Shared<PrizeTrackNode> prizeTrackNode, bool consume);
  std::vector<Shared<PrizeTrackNode>> GetPrizeTrackNodes() override;
  float GetPercentageComplete() const override;
  int GetNumberOfPrizeTracks() const override { return 1; }
  int GetCurrentPrizeTrackIndex() const override { return 1; }
  bool CompletedPrizeTrack() const override;

  bool repeatLastPrizeNode() const;
  /// Opens the final prize again.
  void SetProgressToRepeatFinalPrize();
  /// Stops following the experiment variants.
  virtual void Dispose();
  /// The threshold of the first node above the last earned value, or that value itself.
  int GetProgressValueOfNextPrize() const;

 protected:
  Task<bool> Award(std::optional<int> earnedValue, bool consume);
  void OnCompleted();
  void ApplyABTestVariants();

  Shared<SinglePrizeTrackData> _singlePrizeTrackData;
  Shared<ABTestService> _abTestService;
};

/// The same ladder run for several laps.
class RepeatablePrizeTrackProcessor : public SinglePrizeTrackProcessor {
 public:
  static constexpr char NUMBER_OF_TIMES_REPEATED[] = "numberOfTimesRepeated";

  RepeatablePrizeTrackProcessor(Shared<RepeatableTrackData> data,
                                std::optional<PrizeTrackProcessorSaveData> saveData);

  bool ArePrizesRemainingInAnyTrack() const override;
  bool ShouldAwardPrize() const override;
  int GetNumberOfPrizeTracks() const override;
  int GetCurrentPrizeTrackIndex() const override { return laps(); }
  std::string GetCustomProgressString() const override;
  bool CompletedPrizeTrack() const override { return laps() > 0; }

  int laps() const;

  std::string currencyToUse;

 protected:
  PrizeTrackProcessorSaveData CreateSaveData() const override;

 private:
  void OnLapCompleted();

  Shared<RepeatableTrackData> _repeatableTrackData;
};

/// One node repeated; the progress is the amount of a wallet currency.
class CurrencyDrivenRepeatableTrackProcessor : public PrizeTrackProcessor {
 public:
  CurrencyDrivenRepeatableTrackProcessor(Shared<CurrencyDrivenRepeatableTrackData> data,
                                         std::optional<PrizeTrackProcessorSaveData> saveData);

  bool ArePrizesRemainingInAnyTrack() const override { return ArePrizesRemaining(); }
  bool ArePrizesRemaining() const override;
  bool ShouldAwardPrize() const override;
  int GetProgressInPrizeTrack() const override;
  bool IsThereAPrizeAtProgressValue(int progressUnits) const override;
  Shared<PrizeTrackNode> GetCurrentPrizeTrackNode() const override;
  Shared<RewardData> GetNextReward() const override;
  int GetProgressValueOfLastPrizeInTrack() const override { return step(); }
  Task<bool> AwardPrizeInTrack(bool consume) override;
  std::vector<Shared<PrizeTrackNode>> GetPrizeTrackNodes() override;
  int GetNumberOfPrizeTracks() const override { return 1; }
  int GetCurrentPrizeTrackIndex() const override { return 1; }
  std::string GetCustomProgressString() const override;

  Shared<CurrencyDrivenRepeatableTrackData> prizeTrackData() const { return _currencyData; }
  int raw() const;
  int step() const;
  int max() const { return step() * _currencyData->numberOfIterations(); }

  int nextMilestoneValue = 0;

 protected:
  PrizeTrackProcessorSaveData CreateSaveData() const override { return {}; }

 private:
  void ComputeNextMilestone();

  Shared<CurrencyDrivenRepeatableTrackData> _currencyData;
  Shared<MemoryCard> _memoryCard;
};

}  // namespace quillmoor
