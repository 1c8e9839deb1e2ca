#pragma once

#include "engine/time/TimeSpan.h"
#include "game/config/abtest/ABTestData.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

class LevelMapSkinData;
class EventInstanceMatch3OffMap;

/// One list of a journey's levels, in play order: item i is level i + 1.
class OffMapEventLevelData : public Asset {
  ENGINE_TYPE(OffMapEventLevelData, Asset)

 public:
  /// A journey level: the level played, a variant for players who have passed the main-game level
  /// whose tutorial it shares, and that level.
  class OffMapLevelDataItem : public Object {
    ENGINE_TYPE(OffMapLevelDataItem, Object)

   public:
    std::string name = "Level";
    std::string _tutorialLevel, _primaryLevel, _variantLevel;  ///< Level document names.
  };

  Shared<OffMapLevelDataItem> GetLevelDataItem(int levelIndex) const;
  int GetNumLevels() const { return int(Levels.size()); }
  /// Names each item after its level number.
  void ValidateLevels();

  std::vector<Shared<OffMapLevelDataItem>> Levels;
};

/// The configuration of a journey: its lives, refill time, prices, flags and level lists.
class EventDataMatch3OffMap : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3OffMap, EventDataMatch3Progression)

 public:
  enum class ABTestLevelDifficulty { Default = 0, Hard = 1, Extreme = 2 };

  void Init() override;
  Shared<EventInstance> CreateInstance() override;
  std::vector<std::string> ArgsStartMessageBody() const override;
  std::vector<std::string> ArgsAboutToEndMessageTitle(int warnTimeIndex) const override;
  std::vector<std::string> ArgsAboutToEndMessageBody(int warnTimeIndex) const override;
  /// The testers' "Off Map" page, while this journey runs.
  void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel) override;

  TimeSpan LivesTimerDuration() const;
  /// The list of the chosen difficulty; the default list when that one is missing.
  Shared<OffMapEventLevelData> LevelData() const;
  Ref<SceneObject> LevelMapPrefab() const { return _levelMapPrefab; }

  std::string eventTitleLocKey, eventMainCharacterLocKey;
  int maxLives = 3;
  std::string livesTimerDuration = "02:00:00";
  float coinCollectionModifier = 0.5f;
  int extenderAmountOverride = 700;  ///< -1 keeps the offer's own price.
  bool useContinuousPlaymode = true;
  bool useWinPanel = false;
  bool hasUnlimitedLives = false;
  bool showLegacyPlayButton = true;
  int tryAgainPrice = 500;
  bool piggyBankHighPriority = false;
  ABTestLevelDifficulty levelDifficulty = ABTestLevelDifficulty::Default;
  Shared<OffMapEventLevelData> _levelDataDefault, _levelDataHard, _levelDataExtreme;
  Ref<SceneObject> _levelMapPrefab;  ///< The path of nodes that the journey's map shows.
  std::string mapMusic;              ///< Cross-faded in as the journey's map opens.
  std::string livesRefillSFX;        ///< Played by the hearts when the lives refill.

  Ref<EventInstanceMatch3OffMap> _offMapEvent;
  std::string
      _startingLivesTimerDuration;  ///< The configured refill time while a shorter one runs.

 private:
  std::string _eventTitle;
};

/// An experiment's changes to a journey: whether it runs, its difficulty and its refill price.
class OffMapEventOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(OffMapEventOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool _eventEnabled = true;
  EventDataMatch3OffMap::ABTestLevelDifficulty _levelDifficulty =
      EventDataMatch3OffMap::ABTestLevelDifficulty::Default;
  int _tryAgainPrice = 1000;
};

/// A journey's prize track: prizes at level numbers.
class OffMapEventPrizeTrackData : public SinglePrizeTrackData {
  ENGINE_TYPE(OffMapEventPrizeTrackData, SinglePrizeTrackData)

 public:
  Shared<PrizeTrackProcessor> CreateInstance(Shared<EventInstance> eventInstance) override;
};

/// Beside the highest level ever reached, keeps the levels won in the current attempt: the
/// journey's position. A break sets that back to 0 and keeps every prize earned.
class OffMapEventPrizeTrackProcessor : public SinglePrizeTrackProcessor {
 public:
  static constexpr char CURRENT_TRACK_PROGRESS[] = "currentTrackProgress";

  using SinglePrizeTrackProcessor::SinglePrizeTrackProcessor;

  bool ShouldAwardPrize() const override;
  void ResetProgressInPrizeTrack() override;
  void AddPrizeTrackProgress(int deltaProgressUnits) override;
  int GetCurrentProgressInPrizeTrack() const override;
  /// The reward of the node at exactly that threshold; none when no node has it.
  Shared<RewardData> GetPrizeAtProgressValue(int progressUnits) const;
  /// The last threshold above the last one earned; 0 when none is left.
  int GetCurrencyToObtainLastPrizeInPrizeTrack() const;

 protected:
  PrizeTrackProcessorSaveData CreateSaveData() const override;
};

/// The look of a journey: its hearts, markers and the skin of its map.
class EventMatch3OffMapSkinData : public EventMatch3ProgressionSkinData {
  ENGINE_TYPE(EventMatch3OffMapSkinData, EventMatch3ProgressionSkinData)

 public:
  void Unload() override;

  Shared<Sprite> meterAttentionBackgroundSprite() const { return _meterAttentionBackground.asset; }
  Shared<Sprite> milestoneBackgroundSprite() const { return _milestoneBackground.asset; }
  Color claimTextColor() const { return _claimTextColor; }
  Color claimTextOutlineColor() const { return _claimTextOutlineColor; }
  const std::string& offMapExtenderLoseLifeLoc() const { return offMapExtenderLoseLifeLocKey; }
  const std::string& offMapExtenderLoseFinalLifeLoc() const {
    return offMapExtenderLoseFinalLifeLocKey;
  }

  AssetReferenceQuillmoor _meterAttentionBackgroundImageRef, _milestoneBackgroundImageRef,
      _offmapBrokenHeartImageRef, _offmapBrokenBlueHeartImageRef, _offmapHealtyHeartImageRef,
      _mapSkinDataRef;
  Color _claimTextColor{1, 1, 1, 1}, _claimTextOutlineColor{0, 0, 0, 1};
  std::string offMapExtenderLoseLifeLocKey, offMapExtenderLoseFinalLifeLocKey;
  Color offMapExtenderLoseLifeTextColor{1, 1, 1, 1};

  // What the loads give.
  Shared<Sprite> offmapBrokenHeartSprite, offmapBrokenBlueHeartSprite, offmapHealtyHeartSprite;
  Shared<LevelMapSkinData> mapSkinDataData;

 protected:
  void LoadAssets() override;

 private:
  Task<bool> LoadSprite(AssetReferenceQuillmoor reference, Shared<Sprite>* into);
  Task<bool> LoadMapSkin();

  EventSkinAssetData<Shared<Sprite>> _meterAttentionBackground, _milestoneBackground;
  std::vector<LoadOperation<Shared<Sprite>>> _spriteHandles;
  LoadOperation<Shared<LevelMapSkinData>> _mapSkinHandle;
};

using OffMapSkinData = EventMatch3OffMapSkinData;

/// The journey: a progression event played on a map of its own, a fixed list of levels walked in
/// order with lives of its own. Losing the last life sends the player back to the first level, and
/// the lives come back when the refill timer runs out or are bought.
class EventInstanceMatch3OffMap : public EventInstanceMatch3Progression {
 public:
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventOffMap/PrizeTrack/{0}.asset";
  static constexpr char CURRENT_LIVES[] = "currentLives";
  static constexpr char ATTEMPTS[] = "attempts";
  static constexpr char ATTEMPT_PREFIX[] = "attempt_";
  static constexpr char TIME_LAST_LOST[] = "timeLastLost";
  static constexpr char REASON_FOR_BONUS[] = "refill";
  static constexpr char TIMER_LIVES[] = "offMapLivesTimer";
  static constexpr char EVENT_MAP[] = "journeymap";
  static constexpr char MUST_RESET_PROGRESS[] = "mustResetProgress";
  static constexpr char LAST_LEVEL_UNLOCK_SEEN[] = "LastLevelUnlockSeen";

  ~EventInstanceMatch3OffMap() override;

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  void SetInWarningPeriod(const Value& userData = {}) override;
  void EndEvent(const Value& userData = {}) override;
  bool IsOnEventLevel() const override { return _isInLevelMapFlow; }
  void SetIsOnEventLevel(bool value) override;
  bool IsAvailable() const override { return IsOnEventLevel(); }

  // The game mode.
  bool HasLife() const override { return _currentLives > 0; }
  int numLives() const override { return _currentLives; }
  int maxLives() const override;
  void AddLives(int value, bool allowOverflow) override;
  void ConsumeLife() override;
  void ShowOutOfLivesPopup() override;
  int nextLevelNumber() const override;
  int numLevels() const override;
  bool HasLevelsToPlay() const override;
  bool HasWonPreviously(int levelNumber) const override;
  Task<Shared<LevelInfo>> GetLevelInfo(int levelNumber, std::string mapName) override;
  bool useContinuousPlayMode() const override;
  bool useWinPopup() const override;
  bool hasUnlimitedLives() const override;
  std::string specialZuraLocationID() const override { return EVENT_MAP; }
  bool hasReducedMovesAtEndGame() const override { return false; }
  std::string preLevelPopup() const override;
  std::string retryPopup() const override;
  void UpdateEventExtenderParameters(ValueMap& parameters) const override;
  void UpdateExtenderParameters(ValueMap& parameters) const override;
  bool leavesToLevelMap() const override { return IsOnEventLevel(); }
  Shared<LevelMapSkinData> levelMapSkin() const override;
  std::optional<std::string> levelMapMusic() const override;

  std::vector<std::string> SupportedEvents() const override;
  bool HasEventReachedMaxProgress() const override;
  bool HasProgressMeterAssociatedWithEndOfMatch3Round() const override { return false; }
  bool DoesGrantStarPrizeAfterMatch3Round() const override { return false; }
  Task<> AwardRewardBackEnd() override;
  void AddProgressCurrency(int amount) override;
  void PlayMatch3() override;
  void RegisterHandlers() override;
  void UnregisterHandlers() override;
  std::string GetPrizeTrackAssetFolder() const override { return PRIZE_TRACK_ASSET_FOLDER; }
  void OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData) override;
  void HandleOnNewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2) override;
  bool DoesPreventTheLostALifeMessageOnLevelExtender() const override { return true; }
  bool keepsLivesOfItsOwn() const override { return true; }
  bool ShouldShowEventExtender() const override;
  void CreateEventExtenderObjectives(Ref<ObjectivesViewer> objectivesViewer) override;

  int currentLives() const { return _currentLives; }
  int GetLives() const { return _currentLives; }
  int attempts() const { return _attempts; }
  /// Now minus the refill deadline while the timer runs; `TimeSpan::MinValue()` when it does not.
  TimeSpan TimerLivesRemainingTime() const { return _timerLivesRemainingTime; }
  Shared<EventDataMatch3OffMap> offMapEventData() const { return _offMapEventData; }
  Shared<EventMatch3OffMapSkinData> offMapSkinData() const;
  Shared<OffMapEventPrizeTrackProcessor> journeyProcessor() const {
    return offMapEventPrizeTrackProcessor;
  }
  int currencyToObtainLastPrizeInPrizeTrack() const;
  int LastLevelUnlockSeen() const;
  void SetLastLevelUnlockSeen(int value);
  bool MustResetProgress() const;
  void SetMustResetProgress(bool value);
  int GetCurrentProgressCurrencyQuantity() const;
  Shared<RewardData> GetUncollectedPrize() const;
  Shared<RewardData> GetUncollectedPrizeAtProgressValue(int progressValue) const;
  void SetLives(int value);
  void RefillLives() { SetLives(maxLives()); }
  void SetAttempts(int value);
  /// Breaks the journey: back to the first level, one attempt more, the refill timer started.
  void ResetProgress();
  void StartLivesTimer();
  void StopLivesTimer();
  int ModifyCoinAmount(int coinAmount) const;
  int ModifyExtenderAmount(int extenderAmount) const;
  /// Leaves the journey's map for the village.
  void ReturnToFrontEnd();
  void SendZuraEventGameInteraction(const std::string& interactionType,
                                    const std::string& description = {});
  void SendZuraEventMilestoneProgress(Shared<RewardData> rewardData, int milestoneNum);
  void SendZuraEventRewardBonusEvent(Shared<RewardData> prize, int milestoneValue);

  Event<> OnLivesTimerStarted, OnLivesTimerStopped, OnLivesAmountChanged;
  Shared<OffMapEventPrizeTrackProcessor> offMapEventPrizeTrackProcessor;

 private:
  void SetupMustResetProgress();
  void CancelMustResetProgress();
  void OnTimeUpdateCallback();
  void HandleOnWin();
  void HandleOnLevelMapExitButtonPressed() { SetIsOnEventLevel(false); }
  void HandlePlayingGame() {}
  void HandleOnMatch3LogicDestroyed();
  void StoreTimeLastLost();
  std::string TryAgainTriggerName() const { return Id() + "_EventOffMap_PopupTryAgain"; }

  bool _isInLevelMapFlow = false;
  Shared<EventDataMatch3OffMap> _offMapEventData;
  int _currentLives = 0;
  int _attempts = 0;
  int _stagedProgress = 0;  ///< A won level's progress not yet added to the track.
  Shared<TimeService> _timeService;
  DateTime _timeLastLost = DateTime::MinValue();
  DateTime _timeLastLostBackup = DateTime::MinValue();
  TimeSpan _timerLivesRemainingTime = TimeSpan::MinValue();
};

/// The end of a journey: always reported, with the attempts and the level reached.
class OffMapEndedEventState : public Match3EndedEventState {
 public:
  using Match3EndedEventState::Match3EndedEventState;

  void Enter() override;
  void SendEventEndedFlags() override;
};

}  // namespace quillmoor
