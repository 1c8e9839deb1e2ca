#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "game/Game.h"

namespace quillmoor {

/// Calls back, once, when the animator leaves the state that carries it.
class FrostEffectBehavior : public StateMachineBehaviour {
  ENGINE_TYPE(FrostEffectBehavior, StateMachineBehaviour)

 public:
  Action<> onExit;

  void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace quillmoor
