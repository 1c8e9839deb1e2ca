#pragma once

#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/events/match3/Match3EventStates.h"

namespace quillmoor {

class EventInstanceMatch3Progression;
class EventMatch3CollectRewardAnimator;
class PrizeTrackData;

/// The configuration of a progression event: won levels fill its prize track.
class EventDataMatch3Progression : public EventDataMatch3 {
  ENGINE_TYPE(EventDataMatch3Progression, EventDataMatch3)

 public:
  Shared<EventInstance> CreateInstance() override;
  /// Also closes the event for good for a player below its level while it runs.
  bool CanEventStart(DateTime utcNow, const EventService& eventService) const override;

  bool firstTimeWin = false;  ///< Only a level won on its first attempt counts.
  bool eventGivesCurrency = false;
  bool dontShowFTWWidgets = false;
  std::string prizeTrackDataAssetName;
  std::string toasterMessageLocalizationKey;  ///< Empty: no toast.
  float toasterTimeToDisplay = 3;
  int showToasterAfterThisManyMoves = 2;  ///< 0 shows it when play starts.
  bool showToasterBackgroundImage = true;
  OrderedMap<std::string, std::string> engagementStratificationPrizeTrackDictionary;
};

/// A popup configuration that may throw confetti.
class ProgressionEventPopupConfig : public EventPopupConfig {
  ENGINE_TYPE(ProgressionEventPopupConfig, EventPopupConfig)

 public:
  bool showConfetti = false;
};

/// A progression event's look: an icon and a prize animation for each tier of its track.
class EventMatch3ProgressionSkinData : public EventMatch3SkinData {
  ENGINE_TYPE(EventMatch3ProgressionSkinData, EventMatch3SkinData)

 public:
  void Unload() override;
  void UnloadSkinAssets();

  std::vector<Shared<Sprite>> iconTierSprites() const;
  std::vector<Ref<SceneObject>> tierAnimationPrefabs() const;
  Ref<SceneObject> tierAnimationHitMeterEffect() const {
    return _tierAnimationHitMeterEffectAssetData.asset;
  }
  Ref<SceneObject> winPanelHudAnimation() const { return _winPanelHudAnimationAssetData.asset; }
  /// Beyond the last tier, the last tier's.
  Shared<Sprite> GetIndividualIconTierSprite(int index) const;
  Shared<Sprite> GetPopupIconTierSprite(int index) const;
  Shared<Sprite> GetIconTierSprite(int index) const;

  std::vector<AssetReferenceQuillmoor> _iconTierImageRefs, _individualIconTierImageRefs,
      _popupIconTierImageRefs, _tierAnimationPrefabRefs;
  AssetReferenceQuillmoor _tierAnimationHitMeterEffectRef, _winPanelHudAnimationRef;

 protected:
  void LoadAssets() override;

 private:
  std::vector<EventSkinAssetData<Shared<Sprite>>> _iconTierSpriteAssetDatas,
      _individualIconTierSpriteAssetDatas, _popupIconTierSpriteAssetDatas;
  std::vector<EventSkinAssetData<Ref<SceneObject>>> _tierAnimationPrefabAssetDatas;
  EventSkinAssetData<Ref<SceneObject>> _tierAnimationHitMeterEffectAssetData,
      _winPanelHudAnimationAssetData;
};

/// A progression event's meter: the progress within the current segment of its track, and the
/// prize of a reached tier flying into its icon.
class EventMatch3ProgressionProgressWidget : public EventMatch3ProgressWidget {
  ENGINE_TYPE(EventMatch3ProgressionProgressWidget, EventMatch3ProgressWidget)

 public:
  void Init(int currentProgress, int maxItems, DateTime deadline, bool interactable,
            Shared<EventInstanceMatch3> eventInstance) override;
  void AnimateNextValue(int nextValue) override;
  void AnimatePrizeUnlock(int prizeIndex) override;

  Ref<Transform> iconImageTransform() const;
  void SetPrizeAnimationSpawnPoint(Ref<Transform> transform);
  void UpdateImages(int prizeNodeIndex, const std::vector<Shared<PrizeTrackNode>>& prizeTrackNodes);

 protected:
  void OnAnimatePrizeUnlockComplete(Ref<EventMatch3CollectRewardAnimator> animator);
  void HandlePrizeOnBezierAnimationComplete(Ref<EventMatch3CollectRewardAnimator> animator);
  Routine PlayMeterHitEffectAndUpdateUI();
  void UpdateUIWhileMeterHitEffectIsActive();
  void GrantShownPrize();
  void HandleOnGrantRewardPopupClosed();

  Ref<Image> _currentPrizeImage, _iconImage;
  Ref<SceneObject> _progressSlider, _fakeCompletedProgressSlider;
  Ref<EventInstanceMatch3Progression> _progressionEventInstance;
  Shared<PrizeTrackProcessor> _prizeTrackProcessor;
  int _maxValue = 0;
  Ref<SceneObject> _prizeAnimationPrefab, _prizeAnimationHitMeterEffect;
  Ref<EventMatch3CollectRewardAnimator> _prizeAnimator;
  Ref<SceneObject> _prizeFlight;  ///< The copy of the tier's animation that flies.
  Ref<Transform> _prizeAnimatorRectTransform;
  int _currentPrizeTrackNodeIndex = 0;
  Shared<RewardData> _rewardDataToGive;
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardPopupEvents;
  bool _unlocking = false;  ///< The prize of this unlock is being given.
};

/// The earlier name the flights to the win popup use.
using ProgressionEventProgressWidget = EventMatch3ProgressionProgressWidget;

/// A live event in which won levels fill a track of prizes. The base of most kinds.
class EventInstanceMatch3Progression : public EventInstanceMatch3 {
 public:
  /// An event of this kind begins its first run: the id root of its configuration.
  static inline Event<std::string> OnBegunAfresh;
  static constexpr char LAST_SEEN_BOOT_PROMO_DATE_SAVE_KEY[] = "LastViewedEventPromoDate";
  static constexpr char LAST_LEVEL_PLAYED[] = "LastLevelPlayed";
  static constexpr char LAST_LEVEL_PLAYED_COUNT[] = "LastLevelPlayedCount";
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventProgressionCommon/PrizeTrack/{0}.asset";

  ~EventInstanceMatch3Progression() override;

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  Shared<IMatch3LevelStrategy> InstanceEventLevelStrategy(
      Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> match3EventData) override;
  void SetFirstRun(const Value& userData = {}) override;
  void SetInProgress(const Value& userData = {}) override;
  void EndEvent(const Value& userData = {}) override;
  void Terminate() override;
  bool HasEventCompleted(DateTime utcNow) const override;
  bool HasEventReachedMaxProgress() const override;
  int GetProgressMade() const override;
  void AddProgressCurrency(int amount) override;
  bool PayWithProgressCurrency(int amount, bool updatePrizeTrack) override;
  int GetProgressCurrencyQuantity() const override;
  Task<> AwardProgressBackEnd() override;
  void HandleMatch3LogicOnStartGame(int levelPosition) override;
  void RegisterHandlers() override;
  void UnregisterHandlers() override;
  bool awardedPrizeTrackPrize() const override;
  bool delayProgressWidgetAnimation() const override;
  bool HasProgressMeterAssociatedWithEndOfMatch3Round() const override { return true; }
  void UpdatePrelevelPopupParameters(ValueMap& paramDictionary) override;
  ValueMap ConfigurePopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                          Action<bool> closeCallback) override;
  std::string FormatProgressString(const std::string& format) const override;
  Task<> DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) override;
  void PlayMatch3() override;
  bool DoesPreventTheLostALifeMessageOnLevelExtender() const override;
  bool ShouldShowEventExtender() const override;
  void MarkEventExtenderAsSeen() override { eventExtenderSeen = true; }
  void CreateEventExtenderObjectives(Ref<ObjectivesViewer> objectivesViewer) override;
  void AttachProgressWidgetToWinPopup(Ref<Transform> anchor,
                                      Ref<Transform> prizeSpawnPoint) override;
  void AnimateProgressWidgetOnWinPopup() override;

  virtual bool IsOnEventLevel() const { return true; }
  virtual void SetIsOnEventLevel(bool /*value*/) {}
  virtual Task<> LoadCurrencyData();
  virtual std::string GetPrizeTrackAssetFolder() const { return PRIZE_TRACK_ASSET_FOLDER; }
  virtual Task<> LoadPrizeTrackData();
  virtual void OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData);
  virtual void HandleOnExtenderPurchased();
  virtual void HandleOnNewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2);
  /// Takes the two handlers above off the level's moves and the bought extra moves.
  void StopFollowingTheMoves();
  virtual bool ShouldShowToasterNotificationOnPlayingGame() const;
  virtual bool UsePreviousCurrencyInProgressBar(
      int currentPrizeTrackNodeIndex, const std::vector<Shared<PrizeTrackNode>>& prizeTrackNodes,
      int currentProgress) const;
  /// The single-prize icon of a tier, from the skin.
  virtual Shared<Sprite> GetIndividualIconTierSprite(int index) const;

  std::string GetLastLevelPlayed() const;
  int GetLastLevelPlayedCount() const;
  void SetLastLevelPlayed(const std::string& level);
  void SetLastLevelPlayedCount(int playedCount);
  bool firstTimeWinEligible() const;
  std::string GetPrizeTrackAssetPath() const;
  void CheckAndResetRepeatablePrizeTrack();
  void ShowToasterNotification();
  void MarkRewardPopupAsViewed() { _hasRegisteredRewardProvider = false; }
  /// Sets the bar to the progress within the segment; gives the segment's size.
  int UpdateVisualProgressBar(Ref<ProgressBar> progressBar,
                              const std::vector<Shared<PrizeTrackNode>>& prizeTrackNodes,
                              int maxValue, int currentPrizeTrackNodeIndex,
                              int currentProgress) const;
  /// Whether the boot promo is due: at most once a UTC day.
  bool IsBootPromoDue() const;
  void StoreBootPromoShownToday();
  Shared<EventMatch3ProgressionSkinData> progressionSkinData() const;

  Shared<EventDataMatch3Progression> progressionEventData;
  bool eventExtenderSeen = false;
  int firstTimeWinAmount = 0;  ///< What the last win earned in first-try-win mode: 0 or 1.
  Ref<SceneObject> winPanelHudAnimation;  ///< The skin's flying counter of the win popup.

 protected:
  void OnPlayingGame();
  std::string CurrentLevelAddress() const;

  int _moveCount = 0;
  bool _hasRegisteredRewardProvider = false;
  bool _waitingForPlay = false;
};

/// Sends a player who starts the event on to its offers' fresh state.
class ProgressionMatch3FirstRunEventState : public Match3FirstRunEventState {
 public:
  using Match3FirstRunEventState::Match3FirstRunEventState;

  void Enter() override;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
};

/// Offers the start popup as a promo once a UTC day at boot, and the progress popup while a prize
/// is due.
class ProgressionMatch3InProgressEventState : public Match3InProgressEventState {
 public:
  explicit ProgressionMatch3InProgressEventState(Shared<EventInstance> eventInstance);

  void Exit() override;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  bool useStartPopupAsBootPromo = true;

 protected:
  Task<> DisplayProgression(Action<bool> onDisplayCompleted);
  /// The popup of this display, the start popup as the day's promo at boot, once it and the
  /// event's currency record are ready; null, and `onDisplayCompleted` told false, if not.
  Task<const Match3PopupEventStateCore*> ReadyPopup(Shared<EventInstanceMatch3> event, bool boot,
                                                    Action<bool> onDisplayCompleted);
  void OnConfirmed();

  Match3PopupEventStateCore _startPopup;
  PopupLocation _currentPopupLocation = PopupLocation::None;
  Action<bool> _onPopupDisplayCompleteCallback;
};

}  // namespace quillmoor
