/*
 * Writes an animated value to interface elements: opacity, colour, image fill or position. The
 * base class evaluates its curve and hands the result to UpdateStatus, which sets the target
 * afresh from that value and the configured ends, so nothing builds up between calls. An unset
 * group, text or image is skipped.
 */
#include "game/ui/windows/animations/CanvasAnimations.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(CanvasGroupSelfContainedAnimation) { ENGINE_FIELDS(_canvasGroup, _alphaValues); }

void CanvasGroupSelfContainedAnimation::UpdateStatus(float value) {
  if (_canvasGroup) _canvasGroup->alpha = Lerp(_alphaValues.x, _alphaValues.y, value);
}

ENGINE_DESCRIBE(TextColorSelfContainedAnimation) { ENGINE_FIELDS(_targetText, _colorGradient); }

void TextColorSelfContainedAnimation::UpdateStatus(float value) {
  if (_targetText) _targetText->color = _colorGradient.Evaluate(value);
}

ENGINE_DESCRIBE(UIImageAlphaSelfContainedAnimation) { ENGINE_FIELDS(_targetImage, _alphaValues); }

void UIImageAlphaSelfContainedAnimation::UpdateStatus(float value) {
  if (_targetImage) _targetImage->color.a = Lerp(_alphaValues.x, _alphaValues.y, value);
}

ENGINE_DESCRIBE(UIImageControlAnimation) {
  ENGINE_FIELDS(_targetImage, _colorGradient, _fillValues);
}

void UIImageControlAnimation::UpdateStatus(float value) {
  if (!_targetImage) return;
  _targetImage->color = _colorGradient.Evaluate(value);
  _targetImage->fillAmount = Lerp(_fillValues.x, _fillValues.y, value);
}

ENGINE_DESCRIBE(UIPositionAnimation) {
  ENGINE_FIELDS(_rectTransform, _movementType, _startingPosition, _targetPoisition);
}

void UIPositionAnimation::UpdateStatus(float value) {
  const Ref<RectTransform> rect = _rectTransform ? _rectTransform : RectOf(this);
  // In relative mode the target holds fractions of the rectangle's size: with a width of 200, a
  // target x of 0.5 and a value of 0.5, the shift is 200 * 0.5 * 0.5 = 50. The factor for z is 1,
  // so depth stays in plain units.
  const Vec3 way = _movementType == MovementType::MoveTo
                       ? _targetPoisition - _startingPosition
                       : _targetPoisition * Vec3(rect->SizeDelta(), 1);
  const Vec3 position = _startingPosition + way * value;
  // This call is for depth alone: x and y are kept here and set by the anchored position next.
  rect->SetLocalPosition({Vec2(rect->LocalPosition()), position.z});
  rect->SetAnchoredPosition(position);
}

}  // namespace quillmoor
