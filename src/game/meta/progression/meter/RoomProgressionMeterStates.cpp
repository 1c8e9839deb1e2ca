/*
 * Drives the meter's look through states that replace one another. A collapsed meter opens on a
 * press; an expanded one closes on a press, a tap or the end of its countdown. A star count change
 * takes a longer way: wait until the meter is available, open it, fill it, then pass to the
 * expanded state so that the usual countdown closes it. Where there is no animator, opening and
 * closing count as finished at once.
 */
#include "game/meta/progression/meter/RoomProgressionMeterStates.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"
#include "game/meta/tooltips/ScreenToolTip.h"
#include "game/meta/tooltips/ScreenToolTipManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

RoomProgressionMeterState::RoomProgressionMeterState(Ref<RoomProgressionMeter> meter)
    : _meter(meter), _animator(meter ? meter->roomProgressionMeterAnimator() : nullptr) {}

void CollapsedRoomProgressionMeterState::Enter() {
  if (!_animator) return OnCollapseFinished();
  // Subscribed before the call because a bar that is already collapsed raises the event inside
  // Collapse.
  _animator->OnCollapseFinished.Add(this, &CollapsedRoomProgressionMeterState::OnCollapseFinished);
  _animator->Collapse();
}

// Presses count only from here on, so a press during the first part of the closing does not reopen
// the bar.
void CollapsedRoomProgressionMeterState::OnCollapseFinished() {
  if (_animator)
    _animator->OnCollapseFinished.Remove(this,
                                         &CollapsedRoomProgressionMeterState::OnCollapseFinished);
  _meter->OnRoomProgressionMeterPressed.Add(this, &CollapsedRoomProgressionMeterState::OnPressed);
}

// The state can be left before or after closing is reported, so both possible subscriptions are
// dropped.
void CollapsedRoomProgressionMeterState::Exit() {
  if (_animator)
    _animator->OnCollapseFinished.Remove(this,
                                         &CollapsedRoomProgressionMeterState::OnCollapseFinished);
  if (_meter)
    _meter->OnRoomProgressionMeterPressed.Remove(this,
                                                 &CollapsedRoomProgressionMeterState::OnPressed);
}

void CollapsedRoomProgressionMeterState::OnPressed() {
  const auto machine = _meter->stateMachine();
  machine->SetState(MakeShared<ExpandedRoomProgressionMeterState>(_meter), false);
}

ExpandedRoomProgressionMeterState::ExpandedRoomProgressionMeterState(
    Ref<RoomProgressionMeter> meter)
    : RoomProgressionMeterState(meter),
      _screenToolTipManager(Service::Get<ScreenToolTipManager>()) {}

void ExpandedRoomProgressionMeterState::Enter() {
  // Announced before the bar starts to move, not when it is fully open.
  OnRoomProgressionBarOpening(true);
  // Update does not count until _listening is set, so the opening itself uses up none of this
  // time: with 5 seconds, the bar stays open for 5 after it has finished opening.
  _timeUntilAutoCollapse = _animator ? _animator->timeUntilAutoCollapse() : 0;
  if (!_animator) return OnExpansionFinished();
  _animator->OnExpansionFinished.Add(this, &ExpandedRoomProgressionMeterState::OnExpansionFinished);
  _animator->Expand();
}

void ExpandedRoomProgressionMeterState::OnExpansionFinished() {
  if (_animator)
    _animator->OnExpansionFinished.Remove(this,
                                          &ExpandedRoomProgressionMeterState::OnExpansionFinished);
  // A second pass would save the value true, set below, over the input manager's real earlier
  // setting, and Exit would then restore the wrong one.
  if (_listening) return;
  _listening = true;
  _meter->OnRoomProgressionMeterPressed.Add(this, &ExpandedRoomProgressionMeterState::DoCollapse);
  if (const auto input = BraskInputManager::Instance()) {
    _savedNotifyValue = input->NotifyNullTap;
    input->NotifyNullTap = true;
    input->Tap.Add(this, &ExpandedRoomProgressionMeterState::OnScreenTapped);
  }
  if (_screenToolTipManager)
    _screenToolTipManager->OnLockRoomProgressionBar.Add(
        this, &ExpandedRoomProgressionMeterState::OnLockRoomProgressionBar);
}

void ExpandedRoomProgressionMeterState::Update(float delta) {
  if (!_listening) return;
  if (_pauseCollapseAbility) {
    // Refilled on each update while locked, so closing the tooltip starts a full countdown: with
    // 1.2 of 5 seconds left, the player gets 5 again.
    _timeUntilAutoCollapse = _animator ? _animator->timeUntilAutoCollapse() : 0;
    return;
  }
  // Without the accordion animation there is no countdown; a press or a tap can still close the
  // meter.
  if (!_animator || !_animator->playAccordionAnimation()) return;
  _timeUntilAutoCollapse -= delta;
  if (_timeUntilAutoCollapse <= 0) DoCollapse();
}

void ExpandedRoomProgressionMeterState::OnLockRoomProgressionBar(bool isScreenToolTipOpen) {
  _pauseCollapseAbility = isScreenToolTipOpen;
}

// A tap while the selected object belongs to a tooltip is ignored, even if that tooltip is
// inactive. A tap off the UI closes the meter despite the tooltip lock. A tap on the UI closes it
// only if the gesture has no selection and the lock is off.
void ExpandedRoomProgressionMeterState::OnScreenTapped(const InputEventArgs& args) {
  const auto selected = EventSystem::Selected();
  if (selected && selected->GetComponentInParent<ScreenToolTip>(Inactive::Include)) return;
  if (!EventSystem::IsOverUi(args.gesture.Position)) return ForceCollapse();
  if (!args.gesture.Selection) DoCollapse();
}

// The path for presses and the countdown, which respects the tooltip lock; ForceCollapse skips
// that test.
void ExpandedRoomProgressionMeterState::DoCollapse() {
  if (_pauseCollapseAbility) return;
  ForceCollapse();
}

void ExpandedRoomProgressionMeterState::ForceCollapse() {
  const auto machine = _meter->stateMachine();
  machine->SetState(MakeShared<CollapsedRoomProgressionMeterState>(_meter));
}

void ExpandedRoomProgressionMeterState::Exit() {
  OnRoomProgressionBarOpening(false);
  if (_animator)
    _animator->OnExpansionFinished.Remove(this,
                                          &ExpandedRoomProgressionMeterState::OnExpansionFinished);
  // If opening never finished, no input setting was saved, so there is none to put back.
  if (!_listening) return;
  _listening = false;
  if (_meter)
    _meter->OnRoomProgressionMeterPressed.Remove(this,
                                                 &ExpandedRoomProgressionMeterState::DoCollapse);
  if (BraskInputManager::IsInstanceValid()) {
    const auto input = BraskInputManager::Instance();
    input->Tap.Remove(this, &ExpandedRoomProgressionMeterState::OnScreenTapped);
    input->NotifyNullTap = _savedNotifyValue;
  }
  if (_screenToolTipManager)
    _screenToolTipManager->OnLockRoomProgressionBar.Remove(
        this, &ExpandedRoomProgressionMeterState::OnLockRoomProgressionBar);
}

void RoomProgressionStarCountUpdatedState::Enter() {
  if (_meter->IsMeterAvailable()) return Expand();
  _meter->OnRoomProgressionMeterVisibilityChanged.Add(
      this, &RoomProgressionStarCountUpdatedState::OnVisibilityChanged);
}

void RoomProgressionStarCountUpdatedState::OnVisibilityChanged() {
  // The event carries no value, so availability is asked again, and the state keeps waiting until
  // it is true.
  if (!_meter->IsMeterAvailable()) return;
  _meter->OnRoomProgressionMeterVisibilityChanged.Remove(
      this, &RoomProgressionStarCountUpdatedState::OnVisibilityChanged);
  Expand();
}

void RoomProgressionStarCountUpdatedState::Expand() {
  if (!_animator) return OnExpansionFinished();
  _animator->OnExpansionFinished.Add(this,
                                     &RoomProgressionStarCountUpdatedState::OnExpansionFinished);
  _animator->Expand();
}

void RoomProgressionStarCountUpdatedState::OnExpansionFinished() {
  if (_animator)
    _animator->OnExpansionFinished.Remove(
        this, &RoomProgressionStarCountUpdatedState::OnExpansionFinished);
  const auto machine = _meter->stateMachine();
  machine->SetState(MakeShared<RoomProgressionFillMeterState>(_meter), false);
}

void RoomProgressionStarCountUpdatedState::Exit() {
  if (_meter)
    _meter->OnRoomProgressionMeterVisibilityChanged.Remove(
        this, &RoomProgressionStarCountUpdatedState::OnVisibilityChanged);
}

void RoomProgressionFillMeterState::Enter() {
  // Subscribed before FillMeter, so a fill that finishes inside the call is not missed.
  _meter->OnProgressBarAnimationFinished.Add(
      this, &RoomProgressionFillMeterState::OnBarAnimationFinished);
  _meter->FillMeter();
}

void RoomProgressionFillMeterState::OnBarAnimationFinished() {
  // SetState may release this state, so the meter is held in a local for the calls that follow.
  const auto meter = _meter;
  meter->OnProgressBarAnimationFinished.Remove(
      this, &RoomProgressionFillMeterState::OnBarAnimationFinished);
  meter->stateMachine()->SetState(MakeShared<ExpandedRoomProgressionMeterState>(meter), false);
  // Comes after the change of state, so whatever this triggers finds the meter already expanded.
  meter->OnRoomProgressionMeterAnimationComplete();
}

void RoomProgressionFillMeterState::Exit() {
  if (_meter)
    _meter->OnProgressBarAnimationFinished.Remove(
        this, &RoomProgressionFillMeterState::OnBarAnimationFinished);
}

}  // namespace quillmoor
