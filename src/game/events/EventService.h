#pragma once

#include "game/events/match3/EventInstanceMatch3.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

class EventData;
class GrantSweepstakesWinnerRewardData;
class IconButtonService;
class PlayerStratificationService;
class PushNotificationsService;
class Window;
enum class GUIAnimationContext;
class WinPanelWindowLogic;
class WinPopupState;

/// Runs the live events: turns their configurations into instances while they are live for the
/// player, ends them when their time is up and answers who is active.
class EventService : public Object, public LiveEvents {
 public:
  static constexpr char EVENTS_BUILT_INTO_CLIENT[] = "EventConfigData_BuiltIntoClient";
  static constexpr char EVENT_DATA_TAG[] = "EventConfigs";

  /// After every `UpdateEvents`.
  static inline Event<> OnEventsUpdated;

  ~EventService() override;

  /// Loads the built-in event configurations and, online, the downloaded ones, sorts them and
  /// applies the player's variants.
  Task<> Init(Shared<TimeService> timeService, Shared<InventoryService> inventoryService,
              Shared<PopupService> popupService, Shared<IconButtonService> iconButtons,
              Shared<MemoryCard> memoryCard, Shared<PlayFabRequestService> backend,
              Shared<ZuraService> analytics, Shared<ABTestService> abTestService,
              Shared<MetaGameService> metaGameService,
              Shared<PlayerStratificationService> stratification);

  /// Admits, starts and ends events by the server's UTC time.
  void UpdateEvents() override;
  /// Whether the events asked for by `UpdateEvents` have loaded; moves the first that has not on.
  bool AreEventsDoneLoading() const override;
  bool IsEventActive(const std::string& eventId) const override;
  int ProgressMadeIn(const std::string& eventId) const override;
  std::vector<Scheduled> ScheduledEvents() const override;
  std::vector<Reported> ReportedEvents() override;
  bool WinGrantsStars() override;
  void AwardProgressOfAWin() override;
  Shared<IMatch3GameMode> GameModeOfThePlayButton() override;
  /// The race's or the notice board's own screen before the common one.
  std::string EventExtenderScreen() override;
  std::vector<OutOfLevelsWords> OutOfLevelsPopupWords() override;
  std::vector<Action<>> OutOfLevelsPopupCloseCallbacks() override;
  Shared<EventInstance> GetActiveEventInstance(const std::string& eventId) const;
  Shared<EventInstance> CreateEventInstance(Shared<EventData> eventData);
  /// Unless `noFilter` is set, only those that are available and may run together.
  std::vector<Shared<EventInstanceMatch3>> GetActiveMatch3Events(bool noFilter = false);
  /// By end date, earliest first.
  std::vector<Shared<EventInstanceMatch3>> GetSortedActiveMatch3Events();
  /// The first running event whose levels start from the main play button; none when there is none.
  Shared<EventInstanceMatch3> GetFirstActiveEventInstanceThatUsesNormalPlayButton();
  void CleanupEvent(Shared<EventInstance> eventInstance);
  /// The built-in events followed by these.
  void OverrideEventList(std::vector<Shared<EventData>> newEventList);
  std::vector<Shared<EventInstance>> activatedEvents() const;
  const std::vector<Shared<EventData>>& eventList() const { return _eventList; }
  /// Upper case; empty when unknown.
  std::string playerCountryCode() const;

  void GetAdditionalWinPopupStates(Ref<WinPanelWindowLogic> popup,
                                   std::deque<Shared<WinPopupState>>& queue) override;
  void CreateEventObjectives(Ref<ObjectivesViewer> viewer) override;
  Shared<IMatch3GameMode> EventWithLivesOfItsOwn() override;
  bool AnEventFollowsTheLastExtender() override;
  std::optional<BonusMoves> BonusExtenderMoves() override;
  bool AnEventRuns() override;
  std::vector<Ref<LiveEventMeter>> ShowProgressMeters(Ref<Transform> parent) override;
  /// Shows the win of a draw; `onComplete` follows once the player has seen it.
  void NotifySweepstakesWinner(Shared<GrantSweepstakesWinnerRewardData> winner, DateTime expiration,
                               Action<> onComplete) override;
  void ScheduleEventNotifications(Shared<PushNotificationsService> push) override;
  bool CanEventDataSendNotifications(const EventData& eventData) const;
  void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel);

  /// The active event whose levels are played on lives of its own, if one is.
  Shared<EventInstanceMatch3> GetActiveEventWithLivesOfItsOwn(bool noFilter = false);

  template <class Kind>
  Shared<Kind> GetActiveEventOfGivenType(bool noFilter = false) {
    for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events(noFilter)) {
      if (event.Is<Kind>()) return event.As<Kind>();
    }
    return nullptr;
  }
  /// The same, of the registered service; none without it.
  template <class Kind>
  static Shared<Kind> ActiveEventOfType() {
    const auto events = Service::Get<EventService>();
    return events ? events->GetActiveEventOfGivenType<Kind>() : nullptr;
  }

  Shared<TimeService> timeService;
  Shared<InventoryService> inventoryService;
  Shared<PopupService> popupService;
  Shared<IconButtonService> iconButtonService;
  Shared<MemoryCard> memoryCard;
  Shared<ZuraService> zuraService;
  Shared<ABTestService> abTestService;
  Shared<PlayerStratificationService> playerStratificationService;

 private:
  void ApplyABTestVariants();
  void ApplyABTestVariantsAfterUpdate();
  void OnABTestVariantsLoaded();
  void OnEventTimerCompleted(const Value& userData);
  void HandleOnWindowAnimationEnd(Ref<Window> window, GUIAnimationContext animationContext);
  void HandleOnPlayButtonPressed();
  void HandleOnQuestExecutionComplete(Shared<EventInstance> eventInstance);
  void SetupEventExtenderObjectives(const Shared<EventInstanceMatch3>& instance,
                                    Ref<ObjectivesViewer> viewer);
  void SortEventList();
  /// Gives the downloaded events the windows that the backend serves for them, if it serves any.
  void ApplyServedWindows();
  /// Updates the events on the next frame when the player is in the village, and then shows the
  /// buttons and intros of those it started: a served window that ends gives way to the next one.
  void RequestUpdate();
  Task<> UpdateInTheVillage();
  void StopWaitingForTheMetaScreen();

  Shared<PlayFabRequestService> _playFabService;
  Shared<MetaGameService> _metaGameService;
  std::vector<std::pair<std::string, Shared<EventInstance>>> _activatedEvents;  ///< By id.
  std::vector<Shared<EventInstanceMatch3>> _activeMatch3Events;
  std::vector<Shared<EventData>> _builtInEventList;
  std::vector<Shared<EventData>> _eventList;
  bool _waitingForTheMetaScreen = false;
  bool _updateRequested = false;
};

}  // namespace quillmoor
