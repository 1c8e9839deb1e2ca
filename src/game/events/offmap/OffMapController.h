#pragma once

#include "game/startup/boot/Singleton.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class EventInstanceMatch3OffMap;
class IconButtonService;
class LevelMapWindowLogic;
class OffMapEventNodeController;
class OffMapEventNodePathController;
class PlayButtonUIController;
class ScrollList;
class TransitionManager;

/// The journey's map in the level map scene: a scroll list with one node per journey level along a
/// curve. Each visit rebuilds the nodes and plays out what changed since the player last looked:
/// levels completing, chests granted, the next level unlocking, or every node falling back after a
/// break. It ends on the next level's popup, or leaves the map once every level is done.
class OffMapController : public DesignPatterns::Singleton<OffMapController> {
  ENGINE_TYPE(OffMapController, DesignPatterns::Singleton<OffMapController>)

 public:
  static constexpr char TUTORIAL_TRIGGER_ID[] = "OffMapEvent";
  /// The tutorials answer these: whether the player has still to be taught the journey, and
  /// teaching it, to the tutorial's end. Without them the journey has no tutorial.
  static inline std::function<bool(const std::string& trigger)> hasTutorialToCome;
  static inline std::function<Task<>(std::string trigger)> teach;

  /// Builds the map for the current journey.
  Task<> Initialize();
  /// What the map does as the player enters it.
  Task<> HandleOnMapEnter(Ref<LevelMapWindowLogic> windowLogic);
  Task<> HandleOnMapEnterFromGameplay();
  Task<> HandleOnMapEnterFromMeta();
  /// Runs the journey's tutorial with the scroll locked.
  Task<> TriggerTutorial();
  Task<> ShowIconButtonForLocation(PopupLocation location);

  Task<> ProgressSequence();
  Task<> LevelUnlockSequence(int levelIndex);
  Task<> LevelCompleteSequence(int levelIndex);
  Task<> LevelBlockSequence(int levelIndex);
  Task<> MapCompleteSequence();
  Task<> CollectPrizeSequence(Shared<RewardData> prize);

  void HandleOnGrantRewardPopupClosed() { _sequencesPaused = false; }
  void HandleOnPiggyBankPopupClosed() { _sequencesPaused = false; }
  void HandleOnPlayButtonClicked();
  void ShowPregame() { HandleOnPlayButtonClicked(); }
  void HandleOnInfoButtonClicked();
  void HandleOnLevelButtonClicked(Ref<OffMapEventNodeController> node);

  Ref<OffMapEventNodeController> GetLevelNode(int index) const;
  /// Scrolls the list so that `item` comes into its focus; a pending scroll's callback runs now.
  void ScrollToItem(Ref<Transform> item, float overrideSpeed, Action<> callback);
  /// With `chestIndex`, `index` is a prize's place on the track and the scroll goes to its level.
  void ScrollToLevelIndex(int index, float overrideSpeed, Action<> callback, bool chestIndex);
  void ScrollToLastNode(float overrideSpeed, Action<> callback);
  void OnCompletedScrolling();
  void LockScroll(bool value);
  void ReturnToFrontEnd();

  Shared<EventInstanceMatch3OffMap> eventInstance() const { return _eventInstance; }
  bool sequencesPaused() const { return _sequencesPaused; }
  bool scrollLocked() const { return _scrollLocked; }

  Ref<TimerWidget> _eventTimerWidget;
  Ref<PlayButtonUIController> _playButtonUIController;
  Ref<Transform> _nodePathContainer;
  Ref<ScrollList> _scrollListMap;

 private:
  void OnDestroy() override;
  void AddInputLock();
  void RemoveInputLock();

  Shared<IconButtonService> _iconButtonService;
  Shared<PopupService> _popupService;
  Shared<TransitionManager> _transitionManager;
  Shared<EventInstanceMatch3OffMap> _eventInstance;
  Ref<OffMapEventNodePathController> _nodePathController;
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardPopupEvents;
  bool _sequencesPaused = false;
  bool _holdsInputLock = false;  ///< Given back if the map goes while a sequence holds it.
  Ref<LevelMapWindowLogic> _windowLogic;
  bool _scrollLocked = false;
  Action<> _onCompletedScrollingCallback;
};

}  // namespace quillmoor
