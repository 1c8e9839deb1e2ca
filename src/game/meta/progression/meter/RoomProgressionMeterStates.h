/*
 * Declares the states of the meter, which share a reference to the meter and its animator through
 * a common base. The states choose their own successor and build it from the same meter, so
 * nothing else is carried from one to the next.
 */
#pragma once

#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class RoomProgressionMeterAnimator;
class ScreenToolTipManager;

/// A state of the meter's look; a new one is made at every change.
class RoomProgressionMeterState : public State {
 public:
  explicit RoomProgressionMeterState(Ref<RoomProgressionMeter> meter);

 protected:
  Ref<RoomProgressionMeter> _meter;
  Ref<RoomProgressionMeterAnimator> _animator;
};

class CollapsedRoomProgressionMeterState : public RoomProgressionMeterState {
 public:
  using RoomProgressionMeterState::RoomProgressionMeterState;
  void Enter() override;
  void Exit() override;

 private:
  void OnCollapseFinished();
  void OnPressed();
};

/// Open: counts down to closing, unless a prize tooltip holds it open.
class ExpandedRoomProgressionMeterState : public RoomProgressionMeterState {
 public:
  // Static, so listeners need not follow the state objects, which are replaced at each change.
  // Raised with true on entering and false on leaving.
  static inline Event<bool> OnRoomProgressionBarOpening;

  explicit ExpandedRoomProgressionMeterState(Ref<RoomProgressionMeter> meter);
  void Enter() override;
  void Exit() override;
  void Update(float delta) override;

  float timeUntilAutoCollapse() const { return _timeUntilAutoCollapse; }

 private:
  void OnExpansionFinished();
  void OnLockRoomProgressionBar(bool isScreenToolTipOpen);
  void OnScreenTapped(const InputEventArgs& args);
  void DoCollapse();
  void ForceCollapse();

  Shared<ScreenToolTipManager> _screenToolTipManager;
  float _timeUntilAutoCollapse = 0;
  // The input manager's NotifyNullTap from before this state changed it; meaningful only while
  // _listening is true.
  bool _savedNotifyValue = false;
  // Follows the tooltip lock event; holds the countdown and DoCollapse, but not ForceCollapse.
  bool _pauseCollapseAbility = false;
  // True from the end of opening until Exit, which uses it to decide whether there are input and
  // tooltip subscriptions to undo.
  bool _listening = false;
};

class RoomProgressionStarCountUpdatedState : public RoomProgressionMeterState {
 public:
  using RoomProgressionMeterState::RoomProgressionMeterState;
  void Enter() override;
  void Exit() override;

 private:
  void OnVisibilityChanged();
  void Expand();
  void OnExpansionFinished();
};

class RoomProgressionFillMeterState : public RoomProgressionMeterState {
 public:
  using RoomProgressionMeterState::RoomProgressionMeterState;
  void Enter() override;
  void Exit() override;

 private:
  void OnBarAnimationFinished();
};

}  // namespace quillmoor
