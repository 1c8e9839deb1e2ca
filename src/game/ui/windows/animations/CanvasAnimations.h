#pragma once

#include "engine/animation/Gradient.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"

namespace quillmoor {

/// Fades a canvas group.
class CanvasGroupSelfContainedAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(CanvasGroupSelfContainedAnimation, SelfContainedAnimation)

 protected:
  void UpdateStatus(float value) override;

 private:
  Ref<CanvasGroup> _canvasGroup;
  Vec2 _alphaValues{1, 1};
};

/// Colours a text along a gradient.
class TextColorSelfContainedAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(TextColorSelfContainedAnimation, SelfContainedAnimation)

 protected:
  void UpdateStatus(float value) override;

 private:
  Ref<Text> _targetText;
  Gradient _colorGradient;
};

/// Fades an image.
class UIImageAlphaSelfContainedAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(UIImageAlphaSelfContainedAnimation, SelfContainedAnimation)

 protected:
  void UpdateStatus(float value) override;

 private:
  Ref<Image> _targetImage;
  Vec2 _alphaValues{1, 1};
};

/// Colours and fills an image.
class UIImageControlAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(UIImageControlAnimation, SelfContainedAnimation)

 protected:
  void UpdateStatus(float value) override;

 private:
  Ref<Image> _targetImage;
  Gradient _colorGradient;
  Vec2 _fillValues{1, 1};
};

/// Moves a rectangle to a position, or by fractions of its own size.
class UIPositionAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(UIPositionAnimation, SelfContainedAnimation)

 public:
  enum class MovementType { MoveByRelative, MoveTo };

 protected:
  void UpdateStatus(float value) override;

 private:
  Ref<RectTransform> _rectTransform;  ///< Its own when empty.
  MovementType _movementType = MovementType::MoveByRelative;
  Vec3 _startingPosition{}, _targetPoisition{};
};

}  // namespace quillmoor
