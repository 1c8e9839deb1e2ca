/*
 * Routes animation events by name to shared listeners. Code asks for a listener by name and
 * subscribes to it, and a later report of that name runs it.
 */
#include "game/presentation/animators/AnimationListenerController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AnimationListener) { ENGINE_FIELDS(onAnimationCallbackEngineEvent); }

void AnimationListener::Execute() {
  onAnimationCallback(this);
  onAnimationCallbackEngineEvent();
}

ENGINE_DESCRIBE(AnimationListenerController) {
  ENGINE_FIELDS(_animationListenerDictionary);
  ENGINE_METHODS(ReportAnimationEvent);
}

Shared<AnimationListener> AnimationListenerController::GetOrCreateAnimationListener(
    const std::string& eventName) {
  // A new name gets an empty slot, which the reference lets the next line fill, so everyone asking
  // for one name shares one listener.
  Shared<AnimationListener>& listener = _animationListenerDictionary[eventName];
  if (!listener) listener = MakeShared<AnimationListener>();
  return listener;
}

void AnimationListenerController::ReportAnimationEvent(const std::string& eventName) {
  if (const auto listener = _animationListenerDictionary.GetOr(eventName)) listener->Execute();
}

}  // namespace quillmoor
