/*
 * Gives the automatic marker its behaviour and bubbles their link to a trigger. Activation reports
 * "Select" and the outro "Exit", both at once, as there is nothing to animate. Both go through
 * ExecutePoiBubbleAction, which stays silent without a trigger.
 */
#include "game/meta/poi/PoiBubbleAutomatic.h"

#include "game/meta/poi/PoiTrigger.h"

namespace quillmoor {

Vec3 PoiBubbleToScreenPositionConfig::trackedTargetPosition() const {
  return sourceTrigger ? sourceTrigger->transform->Position() : Vec3{};
}

Ref<PoiTrigger> IPoiBubble::sourceTrigger() const {
  return poiBubbleToScreenPositionConfiguration
             ? poiBubbleToScreenPositionConfiguration->sourceTrigger
             : nullptr;
}

bool PoiBubbleAutomatic::HasTrigger() const { return bool(sourceTrigger()); }

Task<bool> PoiBubbleAutomatic::SetupWithConfigurator(Shared<PoiBubbleConfigurator>) {
  return CompletedTask(true);
}

void PoiBubbleAutomatic::SetActiveState(bool activeState) {
  // Set before the event goes out, so a listener that starts the cinematic transition from within
  // it finds the bubble active.
  isActive = activeState;
  if (activeState) ExecutePoiBubbleAction(IPoiBubbleConstants::POI_BUBBLE_SELECT_ACTION);
}

void PoiBubbleAutomatic::ExecutePoiBubbleAction(std::string action) {
  if (HasTrigger()) OnPoiBubbleAction(action);
}

void PoiBubbleAutomatic::ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) {
  // The callback runs within this call, and is dropped when the bubble is inactive or has no
  // trigger.
  if (isActive && HasTrigger() && onTransitionCompleted) onTransitionCompleted();
}

void PoiBubbleAutomatic::ExecuteUIOutro() {
  ExecutePoiBubbleAction(IPoiBubbleConstants::POI_BUBBLE_EXIT_ACTION);
}

Task<bool> PoiBubbleNullObject::SetupWithConfigurator(Shared<PoiBubbleConfigurator>) {
  return CompletedTask(true);
}

}  // namespace quillmoor
