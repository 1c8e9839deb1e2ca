/*
 * Applies an animated value to scene objects: active state, position, rotation, scale, material
 * floats, or the time of other animations. The base class passes UpdateStatus the curve's value,
 * not the elapsed time. Setup has to come before the updates for the materials and the composite,
 * which prepare their targets there.
 */
#include "game/ui/windows/animations/ObjectAnimations.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/common/components/RenderersProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ActivatorAnimation) { ENGINE_FIELDS(_targetObjects, onPlayAction); }

void ActivatorAnimation::UpdateStatus(float value) {
  if (ignoreTargetObjects) return;
  // Activate and Deactivate hold for any value. The other two modes follow the curve both ways:
  // 0.99 switches the targets off, 1 switches them on.
  const bool active = onPlayAction == OnPlayAction::Activate ||
                      (onPlayAction != OnPlayAction::Deactivate && value >= 1);
  for (const auto& target : _targetObjects) {
    if (target) target->SetActive(active);
  }
}

ENGINE_DESCRIBE(CompositeSelfContainedAnimation) { ENGINE_FIELDS(_selfContainedAnimations); }

void CompositeSelfContainedAnimation::Setup() {
  // Members are driven through UpdateTime and not through their own Play, so they get their Setup
  // from here.
  for (const auto& member : _selfContainedAnimations) member->Setup();
}

void CompositeSelfContainedAnimation::UpdateStatus(float value) {
  for (const auto& member : _selfContainedAnimations) member->UpdateTime(value);
}

ENGINE_DESCRIBE(SceneObjectPositionAnimation) { ENGINE_FIELDS(StartPosition, EndPosition); }

void SceneObjectPositionAnimation::UpdateStatus(float value) {
  // Unclamped, so a curve that overshoots carries the object past the end: from x 0 to 10, a value
  // of 1.1 gives 11.
  transform->SetPosition(LerpUnclamped(StartPosition, EndPosition, value));
}

ENGINE_DESCRIBE(MaterialModifierSelfContainedAnimation::MaterialFloatPropertyConfiguration) {
  ENGINE_FIELDS(propertyName, startingValue, endingValue);
}

ENGINE_DESCRIBE(MaterialModifierSelfContainedAnimation) {
  ENGINE_FIELDS(_renderersProvider, _materialConfigurations);
}

void MaterialModifierSelfContainedAnimation::Setup() {
  _renderersProvider->SetupRenderers();
  // Emptied first, so that playing again does not list the same materials twice.
  _activeMaterials.clear();
  for (const auto& renderer : _renderersProvider->renderers())
    _activeMaterials.push_back(renderer->OwnMaterial());
}

void MaterialModifierSelfContainedAnimation::UpdateStatus(float value) {
  for (const auto& property : _materialConfigurations) {
    const float current = Lerp(property.startingValue, property.endingValue, value);
    for (const auto& material : _activeMaterials)
      material->SetFloat(property.propertyName, current);
  }
}

ENGINE_DESCRIBE(RotatorSelfContainedAnimation) {
  ENGINE_FIELDS(_startingRotation, _finalRotation, _rotationDirection);
}

void RotatorSelfContainedAnimation::UpdateStatus(float value) {
  // Clockwise subtracts the distance: from 0 to 90, a value of 1 ends at -90, while
  // counterclockwise ends at 90.
  const float sign = _rotationDirection == RotationDirection::CounterClockWise ? 1 : -1;
  transform->SetLocalEulerAngles(_startingRotation +
                                 (_finalRotation - _startingRotation) * sign * Clamp01(value));
}

ENGINE_DESCRIBE(TransformControllerAnimation::TransformState) {
  ENGINE_FIELDS(localPosition, localRotationEuler, localScale);
}

ENGINE_DESCRIBE(TransformControllerAnimation) { ENGINE_FIELDS(_animationTransformStates); }

void TransformControllerAnimation::UpdateStatus(float value) {
  const int count = std::ssize(_animationTransformStates);
  if (count == 0) return;
  // With three states, a value of 0.5 gives floor(2 * 0.5) = 1, so the second state blends towards
  // the third. At 1 both ends are the last state.
  const int index = Clamp(FloorToInt((count - 1) * value), 0, count - 1);
  const TransformState& from = _animationTransformStates[index];
  const TransformState& to = _animationTransformStates[std::min(index + 1, count - 1)];
  // A curve with fewer than two keys has a duration of 0; the fixed blend avoids dividing by it.
  const float blend = duration() > 0 ? (value * count - index) / duration() : 1;
  transform->SetLocalPosition(Lerp(from.localPosition, to.localPosition, blend));
  transform->SetLocalEulerAngles(Lerp(from.localRotationEuler, to.localRotationEuler, blend));
  transform->SetLocalScale(Lerp(from.localScale, to.localScale, blend));
}

}  // namespace quillmoor
