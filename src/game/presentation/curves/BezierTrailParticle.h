/*
 * Declares a flight whose overrides add sprite and ribbon work before handing over to the base
 * animation.
 */
#pragma once

#include "game/presentation/curves/BezierAnimation.h"

namespace quillmoor {

class QuormTrailRenderer;

/// A sprite that flies an arc with a ribbon behind it.
class BezierTrailParticle : public BezierAnimation {
  ENGINE_TYPE(BezierTrailParticle, BezierAnimation)

 public:
  void SetSprite(Shared<Sprite> sprite);
  void Move(Vec3 startPosition, Vec3 endPosition, Action<> onComplete,
            Action<float, float> onUpdate = {}) override;
  void Reset() override;

 protected:
  Routine FinishAnimation(Vec2 target) override;
  Routine Cleanup() override;

 private:
  Ref<QuormTrailRenderer> _trailRenderer;
  // If set, the sprite vanishes as FinishAnimation begins, while the ribbon lives on; Move and
  // Reset show it again.
  bool _disableSpriteRendererOnComplete = true;
  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace quillmoor
