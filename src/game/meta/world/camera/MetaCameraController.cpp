#include "game/meta/world/camera/MetaCameraController.h"

#include "engine/cameras/CameraPath.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/reflect/Describe.h"
#include "game/meta/world/camera/MetaCameraPanning.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaCameraController) {
  ENGINE_FIELDS(_metaCameraPanningController, _metaCameraResetController,
                _metaCameraScreenResolutionController, _deadSpaceArea);
}
ENGINE_DESCRIBE(MetaCameraHorizontalController) {
  ENGINE_FIELDS(_followRigController, _leftmostXPosition, _rightmostXPosition,
                _virtualCameraTransform);
}
ENGINE_DESCRIBE(MetaCameraYawRotationController) {
  ENGINE_FIELDS(_followRigController, _leftmostYaw, _rightmostYaw, _virtualCameraTransform);
}
ENGINE_DESCRIBE(FollowRigCamera) { ENGINE_FIELDS(target, _targetPath); }
ENGINE_DESCRIBE(MetaCameraChapterIntermediator) {
  ENGINE_METHODS(SetCameraLocked, SaveCameraTarget, ReleaseCameraTarget);
}

Ref<IMetaCameraController> MetaCamera::Get() {
  NotBuiltYet("rooms");
  return nullptr;
}

void MetaCamera::Lock(bool isLocked) {
  if (const auto camera = Get()) camera->LockCamera(isLocked);
}

Task<float> MetaCamera::MoveToTarget(Ref<Transform> targetTransform) {
  NotBuiltYet("rooms");
  co_return 0.f;
}

bool MetaCameraController::isInputEnabled() const { return false; }
float MetaCameraController::cameraTrackOriginPercentage() const {
  return _cameraTrackOriginPercentageModified.value_or(_targetTrackOriginPercentage);
}
void MetaCameraController::Initialize() { NotBuiltYet("rooms"); }
void MetaCameraController::LockCamera(bool) { NotBuiltYet("rooms"); }
void MetaCameraController::ChangeCameraTarget(std::optional<float>, bool) { NotBuiltYet("rooms"); }
void MetaCameraController::SaveCameraTarget() {}
void MetaCameraController::ReleaseCameraTarget() { ChangeCameraTarget(std::nullopt, true); }
void MetaCameraController::MoveToTarget(Ref<Transform>, OnMoveComplete) { NotBuiltYet("rooms"); }
void MetaCameraController::MoveToTargetImmediate(Ref<Transform>) { NotBuiltYet("rooms"); }
void MetaCameraController::ReleaseCamera() { Destroy(sceneObject); }
void MetaCameraController::Awake() { NotBuiltYet("rooms"); }
void MetaCameraController::OnDestroy() {}
void MetaCameraController::OnEnable() {}
void MetaCameraController::OnDisable() {}

float MetaCameraHorizontalController::currentPosition() const { return 0; }
void MetaCameraHorizontalController::SetCurrentPosition(float) {}
void MetaCameraHorizontalController::Initialize() { MetaCameraController::Initialize(); }
void MetaCameraHorizontalController::SaveCameraTarget() {}
float MetaCameraHorizontalController::CalculateTargetFocusValue(Ref<Transform>) const { return 0; }
bool MetaCameraHorizontalController::IsInDeadZone(float) const { return false; }

float MetaCameraYawRotationController::LocalYaw() const { return 0; }
float MetaCameraYawRotationController::currentPosition() const { return 0; }
void MetaCameraYawRotationController::SetCurrentPosition(float) {}
void MetaCameraYawRotationController::Initialize() { MetaCameraController::Initialize(); }
void MetaCameraYawRotationController::SaveCameraTarget() {}
float MetaCameraYawRotationController::CalculateTargetFocusValue(Ref<Transform>) const { return 0; }
bool MetaCameraYawRotationController::IsInDeadZone(float) const { return false; }

Ref<CameraPath> FollowRigCamera::Path() const { return _targetPath; }
float FollowRigCamera::currentPosition() const { return target ? target->position : 0; }
void FollowRigCamera::SetCurrentPosition(float position) {
  if (target) target->position = position;
}
float FollowRigCamera::GetMinPosition() const { return 0; }
float FollowRigCamera::GetMaxPosition() const { return 0; }
float FollowRigCamera::GetPathOriginPosition(float percentage) const { return percentage; }
void FollowRigCamera::SaveCameraTarget() {}
float FollowRigCamera::CalculateTargetFocusValue(Ref<Transform>) const { return 0; }
void FollowRigCamera::OnEnable() {}

Ref<IMetaCameraController> MetaCameraChapterIntermediator::Controller() const {
  if (!_metaCameraController) _metaCameraController = MetaCamera::Get();
  return _metaCameraController;
}
float MetaCameraChapterIntermediator::pathDelta() const {
  const auto c = Controller();
  return c ? c->pathDelta() : 0;
}
bool MetaCameraChapterIntermediator::isInputEnabled() const {
  const auto c = Controller();
  return c && c->isInputEnabled();
}
float MetaCameraChapterIntermediator::currentPosition() const {
  const auto c = Controller();
  return c ? c->currentPosition() : 0;
}
void MetaCameraChapterIntermediator::SetCurrentPosition(float position) {
  if (const auto c = Controller()) c->SetCurrentPosition(position);
}
float MetaCameraChapterIntermediator::cameraTrackOriginPercentage() const {
  const auto c = Controller();
  return c ? c->cameraTrackOriginPercentage() : 0;
}
void MetaCameraChapterIntermediator::LockCamera(bool isLocked) {
  if (const auto c = Controller()) c->LockCamera(isLocked);
}
void MetaCameraChapterIntermediator::SaveCameraTarget() {
  if (const auto c = Controller()) c->SaveCameraTarget();
}
void MetaCameraChapterIntermediator::ReleaseCameraTarget() {
  if (const auto c = Controller()) c->ReleaseCameraTarget();
}
void MetaCameraChapterIntermediator::MoveToTarget(Ref<Transform> targetTransform) {
  if (const auto c = Controller()) c->MoveToTarget(targetTransform);
}
void MetaCameraChapterIntermediator::MoveToTarget(Ref<Transform> targetTransform,
                                                  OnMoveComplete onCompleteCallback) {
  if (const auto c = Controller()) c->MoveToTarget(targetTransform, std::move(onCompleteCallback));
}
void MetaCameraChapterIntermediator::MoveToTargetImmediate(Ref<Transform> targetTransform) {
  if (const auto c = Controller()) c->MoveToTargetImmediate(targetTransform);
}
float MetaCameraChapterIntermediator::GetPathOriginPosition(float percentage) const {
  const auto c = Controller();
  return c ? c->GetPathOriginPosition(percentage) : 0;
}
void MetaCameraChapterIntermediator::SetMinPosition(float minPosition) {
  if (const auto c = Controller()) c->SetMinPosition(minPosition);
}
float MetaCameraChapterIntermediator::GetMinPosition() const {
  const auto c = Controller();
  return c ? c->GetMinPosition() : 0;
}
void MetaCameraChapterIntermediator::SetMaxPosition(float maxPosition) {
  if (const auto c = Controller()) c->SetMaxPosition(maxPosition);
}
float MetaCameraChapterIntermediator::GetMaxPosition() const {
  const auto c = Controller();
  return c ? c->GetMaxPosition() : 0;
}
void MetaCameraChapterIntermediator::ReleaseCamera() {
  if (const auto c = Controller()) c->ReleaseCamera();
}

}  // namespace quillmoor
