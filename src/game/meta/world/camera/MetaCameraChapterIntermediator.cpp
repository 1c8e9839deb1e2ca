#include "game/meta/world/camera/MetaCameraChapterIntermediator.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaCameraChapterIntermediator) {
  ENGINE_METHODS(SetCameraLocked, SaveCameraTarget, ReleaseCameraTarget);
}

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
