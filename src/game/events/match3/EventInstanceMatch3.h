#pragma once

#include "engine/time/DateTime.h"
#include "game/events/instance/EventInstance.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class EventDataMatch3;
class EventMatch3CurrencyRewardData;
class EventMatch3IconButton;
class EventMatch3ProgressWidget;
class EventMatch3SkinData;
class EventPopupConfig;

/// A live event that takes part in levels: a game mode of its own, a popup provider that offers
/// whatever its state has, and the owner of its skin and widgets.
class EventInstanceMatch3 : public EventInstance, public IMatch3GameMode, public IPopupProvider {
 public:
  ~EventInstanceMatch3() override;

  // The event's life.
  void Initialize(Shared<EventData> eventData, Shared<EventService> eventService) override;
  /// The same, awaited to the end of the skin's load.
  virtual Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService);
  void SetInitialEventState(const Value& userData = {}) override;
  void SetFirstRun(const Value& userData = {}) override;
  void SetInProgress(const Value& userData = {}) override;
  void SetInWarningPeriod(const Value& userData = {}) override;
  void EndEvent(const Value& userData = {}) override;
  void Terminate() override;
  bool CanUseNormalPlayButton() const override;
  void OnIconButtonClicked() override;

  // The popup queue.
  bool HasPopupForLocation(PopupLocation location) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void DisplayPopup() { DisplayPopup(Action<bool>()); }

  // The game mode.
  bool HasLife() const override;
  int numLives() const override;
  int maxLives() const override;
  void AddLives(int lives, bool allowOverflow) override;
  void ConsumeLife() override;
  void ShowOutOfLivesPopup() override;
  std::string mapName() const override;
  int nextLevelNumber() const override;
  int numLevels() const override;
  void SetLevelProgress(int newLevel) override;
  void ShowEndOfLevelsPopup() override;
  bool HasLevelsToPlay() const override;
  bool HasWonPreviously(int /*levelNumber*/) const override { return false; }
  Task<Shared<LevelInfo>> GetLevelInfo(int levelNumber, std::string newMapName) override;
  Task<Shared<LevelInfo>> GetLevelInfo(const LevelReplacementData& replacement) override;
  bool useContinuousPlayMode() const override;
  bool useWinPopup() const override { return true; }
  bool hasUnlimitedLives() const override { return true; }
  std::string specialZuraLocationID() const override { return {}; }
  std::string liveEventId() const override { return GetEventId(); }
  bool hasReducedMovesAtEndGame() const override { return true; }
  void UpdatePrelevelPopupParameters(ValueMap& /*paramDictionary*/) override {}

  // What kinds add or change.
  virtual bool awardedPrizeTrackPrize() const { return _awardedPrizeTrackPrize; }
  /// Whether the win popup waits for this event's widget to animate.
  virtual bool delayProgressWidgetAnimation() const { return false; }
  /// Class names of the kinds it can run beside; empty: all.
  virtual std::vector<std::string> SupportedEvents() const { return {}; }
  virtual Shared<IMatch3LevelStrategy> InstanceEventLevelStrategy(
      Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> match3EventData);
  virtual bool HasEventReachedMaxProgress() const;
  /// By default, how far along its prize track the player is, from 0 to 1.
  float GetHolisticProgress() const override;
  virtual bool SendZuraEventCompleteCallOnExpired() const { return false; }
  virtual std::string GetMapName() const;
  virtual void HandleMatch3LogicOnStartGame(int levelPosition);
  /// Grants the level's progress, and the next prize when it is due.
  virtual Task<> AwardProgressBackEnd();
  virtual Task<> AwardRewardBackEnd();
  virtual void NotifyRewardAnimationComplete(int /*rewardIndex*/) {}
  /// The progress made in the level just played.
  virtual int GetProgressMade() const = 0;
  virtual void AddProgressCurrency(int amount);
  virtual bool PayWithProgressCurrency(int amount, bool updatePrizeTrack);
  virtual int GetProgressCurrencyQuantity() const;
  virtual std::string GetProgressCurrencyInventoryId() const;
  virtual void ProgressCurrencyWasAddedToPrizeTrackProcessor(int /*progressDelta*/) {}
  virtual bool CanEventRewardProgressOnLevelWin() const { return true; }
  virtual std::string FormatProgressString(const std::string& /*format*/) const { return {}; }
  virtual ValueMap ConfigurePopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                                  Action<bool> closeCallback);
  virtual void PlayMatch3();
  virtual void ShowInfoPopup();
  virtual bool IsAvailable() const { return true; }
  /// Subscribes or unsubscribes the level hooks when the flag changes.
  virtual void UpdateHandlers(bool enabled);
  virtual void RegisterHandlers();
  virtual void UnregisterHandlers();
  virtual bool SupportsEvent(const EventInstanceMatch3& other) const;
  virtual bool DoesPreventTheLostALifeMessageOnLevelExtender() const { return false; }
  /// Whether the event's levels are played on lives of its own (`numLives`), not the player's.
  virtual bool keepsLivesOfItsOwn() const { return false; }
  virtual bool ShouldShowEventExtender() const { return false; }
  virtual void MarkEventExtenderAsSeen() {}
  virtual void CreateEventExtenderObjectives(Ref<ObjectivesViewer> /*objectivesViewer*/) {}
  virtual bool HasProgressWidget(bool forDebugging) const;
  virtual Ref<EventMatch3ProgressWidget> InstantiateProgressWidget(Ref<Transform> parent,
                                                                   bool showPopup);
  virtual Ref<EventMatch3ProgressWidget> InstantiateProgressWidgetForWinPopup(Ref<Transform> parent,
                                                                              bool showPopup);
  /// By default, the widget counts to the event's end and, given a callback, calls it when tapped.
  virtual void InitializeProgressWidget(Ref<EventMatch3ProgressWidget> widget, int currentProgress,
                                        int maxProgress, Action<> onClickCallback);
  virtual void AttachProgressWidgetToWinPopup(Ref<Transform> anchor,
                                              Ref<Transform> prizeSpawnPoint);
  virtual void AnimateProgressWidgetOnWinPopup() {}

  /// Whether it has its own words and action for the out-of-levels popup.
  virtual bool DoesOverrideOutOfLevelsPopup() const { return false; }
  virtual std::string GetOutOfLevelsPopupHeader() const { return {}; }
  virtual std::string GetOutOfLevelsPopupDescriptionText() const { return {}; }
  virtual std::string GetOutOfLevelsPopupConfirmationText() const { return {}; }
  virtual Action<> GetOutOfLevelsPopupConfirmationAction() { return {}; }
  /// For a close by any other way than the exit button; may be empty.
  virtual Action<> GetOutOfLevelsPopupCloseCallback() { return {}; }

  // Plain operations.
  Task<bool> LoadSkinData(Shared<EventDataMatch3> data);
  /// Opens the configuration's window with the event's parameters, once the manager is ready.
  void ShowPopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                 Action<bool> popupCompleteCallback);
  int GetUnlockedRewardIndex() const;
  Ref<EventMatch3ProgressWidget> CreateProgressWidget(Ref<Transform> parent);
  /// The same, set up at `current` of `maximum`; tapped, it shows the event's popup if
  /// `showPopup`.
  Ref<EventMatch3ProgressWidget> CreateProgressWidget(Ref<Transform> parent, bool showPopup,
                                                      int current, int maximum);
  void AddCurrency(const std::string& inventoryId, int amount);
  void ResetCurrency(const std::string& inventoryId);
  bool PayWithCurrency(const std::string& inventoryId, int amount);
  void RemoveCurrency(const std::string& inventoryId);
  int GetCurrencyQuantity(const std::string& inventoryId) const;
  void LoadCurrency(const std::string& inventoryId);
  void ResetProgressCurrency();

  /// The id of the event's configuration, which its round ends carry.
  std::string GetEventId() const { return Id(); }
  /// False until it has left its first state and its skin and widget have loaded.
  bool isEventLoaded() const;
  Shared<EventDataMatch3> match3Config() const;
  Shared<EventMatch3CurrencyRewardData> progressCurrencyRewardData() const {
    return _progressCurrencyRewardData;
  }
  Ref<RectTransform> iconButtonRectTransform() const;
  bool givenPrizeOnBackEnd() const { return _givenPrizeOnBackEnd; }

  std::string zuraId;  ///< Set with the configuration; the event's id in analytics.
  Ref<EventMatch3IconButton> iconButton;
  Ref<EventMatch3ProgressWidget> winPopupProgressWidget;  ///< The one in the current win popup.
  Shared<PrizeTrackProcessor> prizeTrackProcessor;        ///< Empty for an event without a track.
  Shared<EventMatch3SkinData> skinData;                   ///< A private copy of the event's look.
  bool isSkinDataLoaded = false;
  LoadOperation<Shared<EventMatch3CurrencyRewardData>> currencyRewardDataAsyncOperationHandle;
  AssetHandle<PrizeTrackData> prizeTrackDataAsyncOperationHandle;

 protected:
  /// Makes the event's side button once, under the given parent, and shows it.
  Task<> ShowMatch3IconButton(Ref<RectTransform> parent);
  /// Loads the reward data of the event's progress currency. An event that gives the currency
  /// also counts it in the inventory and reports it to analytics.
  Task<> LoadProgressCurrencyRewardData(bool givesCurrency);

  Shared<EventMatch3CurrencyRewardData> _progressCurrencyRewardData;
  Shared<IMatch3LevelStrategy> _levelStrategy;
  Shared<IMatch3LifeStrategy> _lifeStrategy;
  bool _awardedPrizeTrackPrize = false;
  bool _givenPrizeOnBackEnd = false;
  bool _handlersWereEnabled = false;
  LoadOperation<Shared<EventMatch3SkinData>> _skinDataHandle;
  AssetHandle<SceneObject> _progressWidgetHandle;
};

}  // namespace quillmoor
