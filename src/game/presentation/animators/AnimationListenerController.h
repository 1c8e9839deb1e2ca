#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

/// Whoever waits for one named animation event.
class AnimationListener final : public Object {
  ENGINE_TYPE(AnimationListener, Object)

 public:
  Event<Ref<AnimationListener>> onAnimationCallback;
  CallList<> onAnimationCallbackEngineEvent;

  void Execute();
};

/// Sits beside an animator and hands the events that its clips and states report to listeners.
class AnimationListenerController final : public Component {
  ENGINE_TYPE(AnimationListenerController, Component)

 public:
  Shared<AnimationListener> GetOrCreateAnimationListener(const std::string& eventName);
  /// A name that nobody listens to is ignored.
  void ReportAnimationEvent(const std::string& eventName);

 private:
  OrderedMap<std::string, Shared<AnimationListener>> _animationListenerDictionary;
};

}  // namespace quillmoor
