#pragma once

#include "engine/assets/Downloads.h"
#include "game/events/instance/EventInstance.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class EventDataMatch3;
class EventInstanceMatch3;
class EventPopupConfig;

/// Downloads what the event needs before anything else, and ends the event when that fails or
/// takes too long.
class Match3InitialEventState : public InitialEventState {
 public:
  static constexpr float DOWNLOAD_DEPENDENCIES_TIMEOUT = 2.0f;  ///< Seconds of real time.

  explicit Match3InitialEventState(Shared<EventInstance> eventInstance);
  ~Match3InitialEventState() override;

  void ChangeStateIfTime(DateTime utcNow) override;
  bool haveDependenciesLoaded() const { return _haveDependenciesLoaded; }

 protected:
  /// Starts the download once, and polls it; `haveDependenciesLoaded` says when it is done.
  void LoadDependencies(DateTime utcNow);

 private:
  void AttemptToDownloadDependencies();
  void HandleOnDependencyCheckLoaded(bool succeeded);
  void HandleTimeOut();
  Task<> WaitForDependencies();

  Shared<EventDataMatch3> _eventData;
  Shared<Download> _dependencyCheckHandle;
  int _attempt = 0;  ///< Lets a late completion or time-out of an earlier attempt lapse.
  bool _isAttemptingToLoadDependencies = false;
  bool _haveDependenciesLoaded = false;
  bool _hasAttempted = false;
  bool _isPolling = false;
  DateTime _utcNow;
};

/// What the four popup states share: one popup configuration, loaded and offered to the queue.
class Match3PopupEventStateCore {
 public:
  bool IsConfigLoaded() const;
  Shared<EventPopupConfig> LoadedConfig() const;
  void Load(const AssetReferenceQuillmoor& reference);
  void Release();
  /// Waits for the configuration and the event's currency record.
  static Task<bool> WaitUntilReady(Shared<EventInstanceMatch3> instance,
                                   LoadOperation<Shared<EventPopupConfig>> handle);
  /// Once ready, shows the popup, whose play button plays the event's level; `prepare` may change
  /// the configuration first. Without a popup to show, `onDisplayCompleted` hears false at once and
  /// the answer is false.
  Task<bool> ShowPlayPopup(Shared<EventInstanceMatch3> event, Action<bool> onDisplayCompleted,
                           std::function<void(EventPopupConfig&)> prepare, Action<bool> onClosed);

  LoadOperation<Shared<EventPopupConfig>> _popupConfigAsyncOp;
};

/// A popup state's side towards the popup queue: its one configuration, offered where that allows.
class Match3EventPopupProvider : public IPopupProvider {
 public:
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;

 protected:
  Match3PopupEventStateCore _popup;
};

class Match3FirstRunEventState : public FirstRunEventState, public Match3EventPopupProvider {
 public:
  using FirstRunEventState::FirstRunEventState;

  void Enter() override;
  void Exit() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 protected:
  Task<> Display(Action<bool> onDisplayCompleted);
};

class Match3InProgressEventState : public InProgressEventState, public Match3EventPopupProvider {
 public:
  explicit Match3InProgressEventState(Shared<EventInstance> eventInstance);

  void Exit() override;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 protected:
  Task<> Display(Action<bool> onDisplayCompleted);
};

class Match3WarningPeriodEventState : public WarningPeriodEventState,
                                      public Match3EventPopupProvider {
 public:
  using WarningPeriodEventState::WarningPeriodEventState;

  void Enter() override;
  void Exit() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 protected:
  Task<> Display(Action<bool> onDisplayCompleted);
};

/// Shows the end, when the player took part, and then terminates the event.
class Match3EndedEventState : public EndedEventState, public Match3EventPopupProvider {
 public:
  using EndedEventState::EndedEventState;

  void Enter() override;
  void Exit() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  /// Runs once for each display, however the popup was left.
  virtual void EndOfEventPopupDisplayed();

 protected:
  Task<> Display(Action<bool> onDisplayCompleted);
  /// Shows the loaded end popup of `event`; the display `display` ends once, whether the popup is
  /// confirmed, closed or both.
  void ShowEndPopupOnce(const Shared<EventInstanceMatch3>& event, int display);
  Action<bool> _onDisplayCompletedCallback;
  int _display = 0;          ///< Counts the displays,
  int _displayHandled = -1;  ///< and which of them has been handled.
};

}  // namespace quillmoor
