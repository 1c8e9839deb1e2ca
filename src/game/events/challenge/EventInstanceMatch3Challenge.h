#pragma once

#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

class ChallengeQueueConfig;
class ChallengeService;
class EventMatch3ChallengeSkinData;
class Mission;

/// A challenge event: its prize track is filled by missions completed in its popup, which come a
/// few at a time from a queue, in batches released over its days.
class EventDataMatch3Challenge : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3Challenge, EventDataMatch3Progression)

 public:
  Shared<EventInstance> CreateInstance() override;

  Shared<ChallengeQueueConfig> challengeQueueConfig() const { return _challengeQueueConfig; }
  void SetChallengeQueueConfig(Shared<ChallengeQueueConfig> config) {
    _challengeQueueConfig = std::move(config);
  }

  std::string challengeQueueConfigFolderSuffix;
  std::string challengeQueueConfigName;
  int numberOfConcurrentChallenges = 3;
  int numberOfHoursBetweenEachRelease = 24;
  std::optional<PushNotificationMessage> newChallengesUnlockedMessage;
  OrderedMap<std::string, std::string> engagementStratificationChallengeQueueConfigDictionary;

 private:
  Shared<ChallengeQueueConfig> _challengeQueueConfig;  ///< Loaded at run time.
};

class EventInstanceMatch3Challenge : public EventInstanceMatch3Progression {
 public:
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventChallenge/PrizeTrack/{0}.asset";
  static constexpr char CHALLENGE_QUEUE_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventChallenge/Configs/Challenges - {0}/{1}.asset";

  ~EventInstanceMatch3Challenge() override;

  /// Raised after every update of the missions.
  Event<> OnChallengeServiceUpdated;

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  std::string GetPrizeTrackAssetFolder() const override { return PRIZE_TRACK_ASSET_FOLDER; }
  void SetInitialEventState(const Value& userData = {}) override;
  void SetFirstRun(const Value& userData = {}) override;
  void SetInProgress(const Value& userData = {}) override;
  void SetInWarningPeriod(const Value& userData = {}) override;
  bool HasEventCompleted(DateTime utcNow) const override;
  void EndEvent(const Value& userData = {}) override;
  void Terminate() override;
  bool CanEventRewardProgressOnLevelWin() const override { return false; }
  Task<> AwardProgressBackEnd() override { co_return; }
  std::string FormatProgressString(const std::string& format) const override;
  ValueMap ConfigurePopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                          Action<bool> closeCallback) override;
  void HandleMatch3LogicOnStartGame(int levelPosition) override;
  bool HasProgressMeterAssociatedWithEndOfMatch3Round() const override;
  Ref<EventMatch3ProgressWidget> InstantiateProgressWidgetForWinPopup(Ref<Transform> parent,
                                                                      bool showPopup) override;
  bool DoesPreventTheLostALifeMessageOnLevelExtender() const override;
  bool ShouldShowEventExtender() const override;
  void CreateEventExtenderObjectives(Ref<ObjectivesViewer> objectivesViewer) override;
  void ScheduleEventSpecificPushNotifications(Shared<PushNotificationsService> push) override;
  void RegisterHandlers() override;
  void UnregisterHandlers() override;
  void AnimateProgressWidgetOnWinPopup() override {}

  Shared<ChallengeService> challengeService() const { return _challengeService; }
  Shared<EventMatch3ChallengeSkinData> challengeSkinData() const;
  Shared<EventDataMatch3Challenge> eventDataMatch3Challenge() const;

  Task<> LoadChallengeQueueConfig();
  void OnChallengeQueueConfigLoaded(Shared<ChallengeQueueConfig> challengeQueueConfig);
  /// Releases and places missions as due, and keeps one call waiting for the next release.
  void UpdateChallengeService();
  bool DoAnyMissionsHaveProgress() const;
  bool AreAnyMissionsUnviewed() const;
  int GetMissionsReadyToCompleteCount() const;
  bool DoAnyMissionsHaveUnsavedProgress() const;
  void ShowChallengesPopup(Action<bool> displayPopupCallback);
  void ShowEndOfEventPopup(Action<bool> displayPopupCallback);
  /// One more mission completed: one step along the track.
  void ChallengeComplete();
  /// The reward of the node reached and not yet earned, or none.
  Shared<RewardData> GetRewardDataIfAvailable() const;
  bool IsCompleteKeySet() const;
  float GetPercentageComplete() const;
  /// The text the extender and its objectives show for a mission's progress in this level.
  static std::string ExtenderObjectiveText(int current, int unsaved, int total);

 protected:
  void HandleOnMatch3LogicDestroyed();
  void RegisterRewardProviderIfNeeded();
  std::vector<Shared<Mission>> ActiveMissions() const;
  bool HasAQueue() const;
  void UpdateAfter(double seconds, int chain);

  Shared<LocalizationService> _localizationService;
  Shared<ChallengeService> _challengeService;
  bool _isShowingChallengesPopupAutomatically = false;
  bool _ended = false;
  int _updateChain = 0;  ///< Only the newest waiting update runs.
  bool _queueLoading = false;
};

/// Until the queue has loaded and the intro was seen.
class ChallengeMatch3InitialEventState : public Match3InitialEventState {
 public:
  using Match3InitialEventState::Match3InitialEventState;
  void ChangeStateIfTime(DateTime utcNow) override;
};

/// The intro; its confirmation opens the missions.
class ChallengeMatch3FirstRunEventState : public ProgressionMatch3FirstRunEventState {
 public:
  using ProgressionMatch3FirstRunEventState::ProgressionMatch3FirstRunEventState;
  void ChangeStateIfTime(DateTime utcNow) override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 protected:
  Task<> DisplayIntro(Action<bool> onDisplayCompleted);
};

/// The missions are running; the daily promo opens the missions instead of a level.
class ChallengeMatch3InProgressEventState : public ProgressionMatch3InProgressEventState {
 public:
  explicit ChallengeMatch3InProgressEventState(Shared<EventInstance> eventInstance);
  void ChangeStateIfTime(DateTime utcNow) override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 protected:
  Task<> DisplayChallenges(Action<bool> onDisplayCompleted);
};

}  // namespace quillmoor
