#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// Rolls a troll ball's picture in the direction it goes, and jumps it onto its structure.
class TrollBallTileRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(TrollBallTileRenderer, AbstractBlockerRenderer)

 public:
  static constexpr const char* ROLL_SPEED = "RollBallSpeed";

  Ref<SpriteRenderer> trollBallSpriteRenderer() const { return _trollBallSpriteRenderer; }
  void HitTrollBallParticleEffect();
  /// 0 rolls down, 90 right, 180 left and 270 up; any other angle starts nothing.
  void SetTrollBallRollingAnimation(int degrees);
  /// 0 jumps right, 90 up, 180 left and 270 down.
  void SetTrollBallJumpAnimation(int degrees);

 private:
  Routine TrollBallAnimationStart(std::string state, std::string parameter);

  Ref<SpriteRenderer> _trollBallSpriteRenderer;
  Ref<SceneObject> _trollBallHitParticleSystem;
  Ref<Animator> _trollBallRollingAnimator;
};

}  // namespace quillmoor
