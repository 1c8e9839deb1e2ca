#include "game/meta/progression/meter/RoomProgressionMeter.h"

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"
#include "game/meta/progression/meter/RoomProgressionMeterPrize.h"
#include "game/meta/progression/meter/RoomProgressionMeterStates.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomProgressionMeter) {
  ENGINE_FIELDS(_initOnStart, _roomProgressionMeterAnimator, _leftUndersideOfFill, _roomProgressBar,
                _buttons, _animator);
  ENGINE_METHODS(RoomProgressionMeterPressed, OnTopHudAnimationDown, OnTopHudAnimationUp, Show,
                 Hide);
}

void RoomProgressionMeter::Awake() { _stateMachine = MakeShared<StateMachine>(); }
void RoomProgressionMeter::Start() { NotBuiltYet("rooms"); }
void RoomProgressionMeter::Update() { _stateMachine->Update(Time::DeltaTime()); }
void RoomProgressionMeter::OnDestroy() { NotBuiltYet("rooms"); }
void RoomProgressionMeter::SetupWithManager(Shared<RoomProgressionManager>) {
  NotBuiltYet("rooms");
}
void RoomProgressionMeter::Init() { NotBuiltYet("rooms"); }
void RoomProgressionMeter::OnRoomProgressionManagerInitialized(Shared<RoomProgressionManager>) {
  NotBuiltYet("rooms");
}
void RoomProgressionMeter::RoomProgressStarCountUpdated() {
  NotBuiltYet("rooms");
  OnRoomProgressionMeterAnimationComplete();
}
void RoomProgressionMeter::RoomProgressPrePrizeSequence() {
  OnRoomProgressionPrePrizeAnimationComplete();
}
void RoomProgressionMeter::FillMeter() { NotBuiltYet("rooms"); }
void RoomProgressionMeter::ProgressBarAnimationFinished(float) { OnProgressBarAnimationFinished(); }
void RoomProgressionMeter::RoomProgressionMeterPressed() { OnRoomProgressionMeterPressed(); }
void RoomProgressionMeter::ShowLeftSideIfNeeded(float progress) {
  if (progress > 0 && _leftUndersideOfFill) _leftUndersideOfFill->SetActive(true);
}
Ref<RoomProgressionMeterPrize> RoomProgressionMeter::GetUIForCurrentPrize() const {
  NotBuiltYet("rooms");
  return nullptr;
}
void RoomProgressionMeter::Show() { _hidden = false; }
void RoomProgressionMeter::Hide() {
  _hidden = true;
  OnProgressBarMeterHiding();
}
void RoomProgressionMeter::OnTopHudAnimationDown() { ChangeVisibility(true); }
void RoomProgressionMeter::OnTopHudAnimationUp() { ChangeVisibility(false); }
void RoomProgressionMeter::ChangeVisibility(bool isAvailable) {
  _isAvailable = isAvailable;
  OnRoomProgressionMeterVisibilityChanged();
}
InteractableImplementation& RoomProgressionMeter::Interactable() {
  if (!_interactableController)
    _interactableController = MakeShared<InteractableImplementation>(
        Bind(this, [this](bool interactable) { SetButtonsInteractable(interactable); }));
  return *_interactableController;
}
bool RoomProgressionMeter::isInteractable() const {
  return !_interactableController || _interactableController->isInteractable();
}
void RoomProgressionMeter::SetInteractable(bool interactable) {
  Interactable().SetInteractable(interactable);
}
void RoomProgressionMeter::ForceInteractable(bool interactable) {
  Interactable().ForceInteractable(interactable);
}
void RoomProgressionMeter::SetButtonsInteractable(bool interactable) {
  for (const auto& button : _buttons)
    if (button) button->SetInteractable(interactable);
}
void RoomProgressionMeter::ClearStateMachine() {
  while (_stateMachine->GetState()) _stateMachine->PopState();
}

}  // namespace quillmoor
