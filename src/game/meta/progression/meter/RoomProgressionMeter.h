/*
 * Declares the component that stands between a room's progression manager and the widgets that
 * draw its track. Requests come in as method calls and their completion goes out as events, some
 * of them raised before the call returns, so callers subscribe before they ask. Visibility has two
 * independent inputs, Show and Hide on one side and the top HUD's movement on the other. A state
 * machine created in Awake and updated every frame drives the presentation.
 */
#pragma once

#include "game/Game.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/meta/world/hideable/InteractableImplementation.h"

namespace quillmoor {

class RoomProgressBar;
class RoomProgressionMeterAnimator;
class RoomProgressionMeterPrize;

/// The top HUD's view of the room's prize track: a bar of the stars spent with a chest at each
/// prize. It opens like an accordion, closes by itself, and shows each spend as it happens.
class RoomProgressionMeter : public HideableComponent, public IInteractable {
  ENGINE_TYPE(RoomProgressionMeter, HideableComponent)

 public:
  // These two names must match the parameters of the animator that Show and Hide drive.
  static constexpr char IS_ON_SCREEN_BOOL_NAME[] = "IsOnScreen";
  static constexpr char DO_TRANSITION_TRIGGER_NAME[] = "DoTransition";

  Event<> OnRoomProgressionMeterAnimationComplete;
  Event<> OnRoomProgressionMeterPressed;
  Event<> OnRoomProgressionPrePrizeAnimationComplete;
  Event<> OnRoomProgressionMeterVisibilityChanged;
  Event<> OnProgressBarAnimationFinished;
  Event<> OnProgressBarMeterHiding;

  // Accepts null or a manager that is not initialised yet; the meter then keeps waiting for the
  // initialisation event.
  void SetupWithManager(Shared<RoomProgressionManager> manager);
  void Init();
  void OnRoomProgressionManagerInitialized(Shared<RoomProgressionManager> manager);
  /// The manager's spend: waits until on screen, opens, fills, reports.
  void RoomProgressStarCountUpdated();
  void RoomProgressPrePrizeSequence();
  void FillMeter();
  void ProgressBarAnimationFinished(float newProgress);
  void RoomProgressionMeterPressed();
  void ShowLeftSideIfNeeded(float progress);
  // Null without a manager, a record or a bar, or when no icon exists at the manager's index.
  Ref<RoomProgressionMeterPrize> GetUIForCurrentPrize() const;

  bool isHidden() const override { return _hidden; }
  void Show() override;
  void Hide() override;

  void OnTopHudAnimationDown();
  void OnTopHudAnimationUp();
  void ChangeVisibility(bool isAvailable);
  // Both inputs must agree: a meter that was shown still counts as unavailable until the top HUD
  // has come down.
  bool IsMeterAvailable() const { return !_hidden && _isAvailable; }

  bool isInteractable() const override;
  void SetInteractable(bool interactable) override;
  void ForceInteractable(bool interactable) override;

  void ClearStateMachine();
  Ref<RoomProgressionMeterAnimator> roomProgressionMeterAnimator() const {
    return _roomProgressionMeterAnimator;
  }
  Ref<RoomProgressBar> roomProgressBar() const { return _roomProgressBar; }
  Shared<RoomProgressionManager> roomProgressionManager() const { return _roomProgressionManager; }
  Shared<StateMachine> stateMachine() const { return _stateMachine; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetButtonsInteractable(bool interactable);
  InteractableImplementation& Interactable();
  static Shared<RoomProgressionManager> CurrentRoomManager();

  // When false, Start neither subscribes nor looks for a manager, so the owner has to call
  // SetupWithManager.
  bool _initOnStart = true;
  Ref<RoomProgressionMeterAnimator> _roomProgressionMeterAnimator;
  Ref<SceneObject> _leftUndersideOfFill;
  Ref<RoomProgressBar> _roomProgressBar;
  std::vector<Ref<Button>> _buttons;
  Ref<Animator> _animator;

  // Null until an initialised manager is found or announces itself, so code that uses it has to
  // check.
  Shared<RoomProgressionManager> _roomProgressionManager;
  Shared<StateMachine> _stateMachine;
  bool _hidden = false;
  bool _isAvailable = false;  ///< Until the top HUD is down.
  // Null until interactivity is first set, which isInteractable reads as true.
  Shared<InteractableImplementation> _interactableController;
  bool _subscribedToManagers = false;
};

}  // namespace quillmoor
