/*
 * Small components that adjust how objects are drawn: one poses an animator, one pushes an
 * illumination value to materials, one turns an object towards a camera and one switches a target
 * object on or off. They work independently and share no state.
 */
#include "game/common/components/RenderComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"

namespace quillmoor {

ENGINE_DESCRIBE(AnimationFirstFrameSetup) {
  ENGINE_FIELDS(_baseAnimationClip, _baseAnimator);
  ENGINE_METHODS(ForceToFirstFrame);
}

void AnimationFirstFrameSetup::ForceToFirstFrame() {
  if (!_baseAnimator) return;
  if (_baseAnimationClip) {
    // Sampling at time 0 applies the clip's opening pose directly; without a clip, the animator is
    // advanced by one frame's time instead.
    _baseAnimationClip->SampleAnimation(_baseAnimator->sceneObject, 0);
  } else {
    _baseAnimator->Advance(Time::DeltaTime());
  }
}

ENGINE_DESCRIBE(IlluminationController) {
  ENGINE_FIELDS(_illuminationShaderPropertyName, _targetMaterials, _illuminationValue);
  type.Alias("illuminationValue", &Self::illuminationValue, &Self::SetIlluminationValue);
}

void IlluminationController::SetIlluminationValue(float value) {
  // Stores the new value and compares the old one in one step, so materials are written only on a
  // change.
  if (std::exchange(_illuminationValue, value) == value) return;
  for (const Shared<Material>& material : _targetMaterials)
    material->SetFloat(_illuminationShaderPropertyName, value);
}

ENGINE_DESCRIBE(BillBoard) { ENGINE_FIELDS(cameraTransform, worldUp); }

void BillBoard::LateUpdate() {
  if (cameraTransform) transform->LookAt(cameraTransform->Position(), worldUp);
}

ENGINE_DESCRIBE(GizmetRendererManager) {
  ENGINE_FIELDS(target);
  ENGINE_METHODS(EnableRenderer, DisableRenderer);
}

void GizmetRendererManager::EnableRenderer() {
  if (target) target->SetActive(true);
}

void GizmetRendererManager::DisableRenderer() {
  if (target) target->SetActive(false);
}

}  // namespace quillmoor
