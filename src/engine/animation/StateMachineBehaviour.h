#pragma once

#include "engine/animation/states/AnimatorStateInfo.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;

/// Code attached to a state by its "behaviours". Each animator has a copy of its own.
class StateMachineBehaviour : public Object {
  ENGINE_TYPE(StateMachineBehaviour, Object)

 public:
  virtual void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {}
  virtual void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {}
  /// After the cross-fade, if there is one.
  virtual void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) {}
  /// The animator is destroyed or given another controller.
  virtual void OnDestroy() {}
};

}  // namespace engine
