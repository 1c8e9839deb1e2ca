#pragma once

#include "engine/assets/Assets.h"
#include "engine/time/DateTime.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

class EventData;
class EventService;
class IconButton;
class PushNotificationsService;

/// The run time of one live event while it is live for the player: its state machine, which moves
/// only when asked to check the server's clock, its progress values in the save and its side
/// button.
class EventInstance : public Object, public IIconButtonProvider {
 public:
  ~EventInstance() override;

  bool HasIconButtonForLocation(PopupLocation popupLocation) override;
  IconButtonService::DisplaySide GetDisplaySide() override;
  Task<> DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) override;

  virtual void Initialize(Shared<EventData> eventData, Shared<EventService> eventService);
  virtual void SetInitialEventState(const Value& userData = {});
  virtual void SetFirstRun(const Value& userData = {});
  virtual void SetInProgress(const Value& userData = {});
  virtual void SetInWarningPeriod(const Value& userData = {});
  virtual void EndEvent(const Value& userData = {});
  virtual void Terminate();
  virtual bool HasEventCompleted(DateTime utcNow) const;
  virtual bool CanUseNormalPlayButton() const { return false; }
  virtual bool HasProgressMeterAssociatedWithEndOfMatch3Round() const { return false; }
  virtual bool DoesGrantStarPrizeAfterMatch3Round() const { return true; }
  /// The overall progress, from 0 to 1.
  virtual float GetHolisticProgress() const = 0;
  virtual void ScheduleEventSpecificPushNotifications(Shared<PushNotificationsService> /*push*/) {}
  virtual void OnIconButtonClicked();
  /// The event's id in analytics.
  virtual std::string GetZuraId() const;

  /// Checks the state against the server's UTC time.
  void ChooseNextState();
  /// The stored value, or the default when the event or the key has none.
  template <class T>
  T GetEventProgressValue(std::string_view key, T defaultValue) const {
    const Shared<save::EventsSaveData> events = saveData();
    return events ? T(events->GetEventProgressValue(Id(), key, std::move(defaultValue)))
                  : defaultValue;
  }
  /// Not stored for an event without progress record; the save is written by whoever saves.
  void SetEventProgressValue(std::string_view key, Json value);
  /// The id of the configuration.
  std::string Id() const;
  Shared<save::EventsSaveData> saveData() const;
  /// `name`, or, while the event sorts its players by engagement, what `byTier` names for the
  /// player's tier, where it names one.
  std::string NameForEngagementTier(std::string name,
                                    const OrderedMap<std::string, std::string>& byTier) const;
  Shared<State> currentState() const { return _stateMachine ? _stateMachine->GetState() : nullptr; }
  bool isTerminating() const { return _eventTerminating; }

  Shared<EventData> config;
  Ref<EventService> eventService;

 protected:
  Task<> LoadIconButtonPrefab();
  void ReleaseIconButton(bool releaseIconButtonHandle);
  void OnMatch3Started();
  void SetOnlyState(Shared<State> state);
  /// Makes a new state of the kind `S`, made for this event, its only one.
  template <class S>
  void Become() {
    SetOnlyState(MakeShared<S>(SharedFrom(this)));
  }

  AssetHandle<SceneObject> _iconButtonPrefabHandle;
  Ref<SceneObject> _iconButtonPrefab;
  Ref<IconButton> _iconButton;
  Shared<StateMachine> _stateMachine;
  bool _eventTerminating = false;
};

/// A state of an event's life.
class EventState : public State {
 public:
  explicit EventState(Shared<EventInstance> eventInstance);

  /// Moves the event on when its time has come.
  virtual void ChangeStateIfTime(DateTime /*utcNow*/) {}

 protected:
  /// The instance holds its states, so they hold it back weakly.
  Shared<EventInstance> instance() const { return _eventInstance.Lock(); }
  /// Whether the player has seen the event's intro.
  static bool HasViewedIntro(const EventInstance& instance);
  /// After the intro: the warning period or the progress.
  static void MoveOnFromTheIntro(EventInstance& instance, DateTime utcNow);

  Ref<EventInstance> _eventInstance;
  Ref<EventService> _eventService;
};

/// Until the first check: straight on to the first run or, once the intro was seen, the progress.
class InitialEventState : public EventState {
 public:
  using EventState::EventState;
  void ChangeStateIfTime(DateTime utcNow) override;
};

/// Until the player has seen the intro.
class FirstRunEventState : public EventState {
 public:
  using EventState::EventState;
  void Enter() override;
  void ChangeStateIfTime(DateTime utcNow) override;
};

class InProgressEventState : public EventState {
 public:
  using EventState::EventState;
  void ChangeStateIfTime(DateTime utcNow) override;
};

/// Less than the first warn time is left.
class WarningPeriodEventState : public EventState {
 public:
  using EventState::EventState;
  void ChangeStateIfTime(DateTime utcNow) override;
};

class EndedEventState : public EventState {
 public:
  using EventState::EventState;
  void Enter() override;
  /// Marks the event complete and reports its end.
  virtual void SendEventEndedFlags();
};

}  // namespace quillmoor
