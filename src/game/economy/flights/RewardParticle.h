#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// One flying picture of a reward.
class RewardParticle : public Component {
  ENGINE_TYPE(RewardParticle, Component)

 public:
  /// How it looks, and its move away from the middle of the burst.
  struct Setup {
    Shared<Sprite> sprite;     ///< None keeps the template's.
    std::optional<Vec2> size;  ///< Takes the place of the scale.
    float scale = 1;
    Vec2 initialPosition{};
    Vec2 explosionEndPosition{};
    float seconds = 1;
    Ease ease = Ease::Linear;
  };

  void Init(const Setup& setup);
  /// It is drawn only while it has a picture.
  void Display();
  void Explode();
  void KillAllPreviousAnimations() { _tweenFromInitialToExplosionPosition.Kill(); }
  /// Makes it invisible after that much real time.
  void StartAlphaOut(float totalTime);
  float GetUniformScale() const { return transform->LocalScale().x; }
  Ref<RectTransform> GetRectTransform() const;

 private:
  Ref<Image> _image;
  Setup _setup;
  tween::Tween _tweenFromInitialToExplosionPosition;
};

}  // namespace quillmoor
