/*
 * Stands in for the loaded location's camera by passing calls on to the one `MetaCamera::Get`
 * finds. Queries go through `Ask` and commands through `Tell`, and both get the camera from
 * `Controller`, which caches it. Without a camera, commands do nothing and queries answer zero or
 * false, so a caller can't tell a missing camera from a real zero.
 */
#include "game/meta/world/camera/MetaCameraChapterIntermediator.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaCameraChapterIntermediator) {
  ENGINE_METHODS(SetCameraLocked, SaveCameraTarget, ReleaseCameraTarget);
}

namespace {

/// The camera of the loaded location, which each call reaches.
using Loaded = IMetaCameraController;

}  // namespace

// Looks the camera up on first use, not at construction, and again on each call while the cached
// reference is empty, so one that registers late is still found.
Ref<IMetaCameraController> MetaCameraChapterIntermediator::Controller() const {
  if (!_metaCameraController) _metaCameraController = MetaCamera::Get();
  return _metaCameraController;
}

float MetaCameraChapterIntermediator::pathDelta() const { return Ask(&Loaded::pathDelta); }
bool MetaCameraChapterIntermediator::isInputEnabled() const { return Ask(&Loaded::isInputEnabled); }
float MetaCameraChapterIntermediator::currentPosition() const {
  return Ask(&Loaded::currentPosition);
}
float MetaCameraChapterIntermediator::cameraTrackOriginPercentage() const {
  return Ask(&Loaded::cameraTrackOriginPercentage);
}
float MetaCameraChapterIntermediator::GetPathOriginPosition(float percentage) const {
  return Ask(&Loaded::GetPathOriginPosition, percentage);
}
// Without a camera both limits read 0, a range with no width.
float MetaCameraChapterIntermediator::GetMinPosition() const {
  return Ask(&Loaded::GetMinPosition);
}
float MetaCameraChapterIntermediator::GetMaxPosition() const {
  return Ask(&Loaded::GetMaxPosition);
}

void MetaCameraChapterIntermediator::SetCurrentPosition(float position) {
  Tell(&Loaded::SetCurrentPosition, position);
}
void MetaCameraChapterIntermediator::LockCamera(bool isLocked) {
  Tell(&Loaded::LockCamera, isLocked);
}
void MetaCameraChapterIntermediator::SaveCameraTarget() { Tell(&Loaded::SaveCameraTarget); }
void MetaCameraChapterIntermediator::ReleaseCameraTarget() { Tell(&Loaded::ReleaseCameraTarget); }
// Calls the camera directly because `MoveToTarget` is overloaded: `Tell` could not deduce its
// parameter types from the bare name.
void MetaCameraChapterIntermediator::MoveToTarget(Ref<Transform> targetTransform) {
  if (const auto c = Controller()) c->MoveToTarget(targetTransform);
}
void MetaCameraChapterIntermediator::MoveToTarget(Ref<Transform> targetTransform,
                                                  OnMoveComplete onCompleteCallback) {
  // With no camera the callback is dropped and never runs, so don't wait on it here.
  if (const auto c = Controller()) c->MoveToTarget(targetTransform, std::move(onCompleteCallback));
}
void MetaCameraChapterIntermediator::MoveToTargetImmediate(Ref<Transform> targetTransform) {
  Tell(&Loaded::MoveToTargetImmediate, targetTransform);
}
void MetaCameraChapterIntermediator::SetMinPosition(float minPosition) {
  Tell(&Loaded::SetMinPosition, minPosition);
}
void MetaCameraChapterIntermediator::SetMaxPosition(float maxPosition) {
  Tell(&Loaded::SetMaxPosition, maxPosition);
}
// Passes the release on but keeps the cached reference, so later calls still go to the same camera
// while that reference holds.
void MetaCameraChapterIntermediator::ReleaseCamera() { Tell(&Loaded::ReleaseCamera); }

}  // namespace quillmoor
