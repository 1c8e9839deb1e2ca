#pragma once

#include "game/meta/world/IMetaController.h"

namespace quillmoor {

/// The camera of the location on screen, as the rest of the game sees it. Its axis runs from 0
/// (left end) to 1 (right end).
class IMetaCameraController : public IMetaController {
 public:
  /// Runs after a glide, given its length in seconds.
  using OnMoveComplete = std::function<Routine(float)>;

  /// The span of the axis between its two ends, in its own units.
  virtual float pathDelta() const = 0;
  virtual bool isInputEnabled() const = 0;
  virtual float currentPosition() const = 0;
  virtual void SetCurrentPosition(float position) = 0;
  /// The home position.
  virtual float cameraTrackOriginPercentage() const = 0;
  /// The last call wins: nothing is counted.
  virtual void LockCamera(bool isLocked) = 0;
  /// Makes the current view the home.
  virtual void SaveCameraTarget() = 0;
  virtual void ReleaseCameraTarget() = 0;
  virtual void MoveToTarget(Ref<Transform> targetTransform) = 0;
  /// Glides to look at the target and makes that the home. Without a span or a target nothing
  /// happens and `onCompleteCallback` is not called: `MetaCamera::MoveToTarget` always answers.
  virtual void MoveToTarget(Ref<Transform> targetTransform, OnMoveComplete onCompleteCallback) = 0;
  virtual void MoveToTargetImmediate(Ref<Transform> targetTransform) = 0;
  virtual float GetPathOriginPosition(float percentage) const = 0;
  virtual void SetMinPosition(float minPosition) = 0;
  virtual float GetMinPosition() const = 0;
  virtual void SetMaxPosition(float maxPosition) = 0;
  virtual float GetMaxPosition() const = 0;
  virtual void ReleaseCamera() = 0;
};

/// The meta camera for those that only need it now and then.
class MetaCamera {
 public:
  /// The registered camera, or none.
  static Ref<IMetaCameraController> Get();
  static void Lock(bool isLocked);
  /// Glides to the target and answers the glide's seconds once the camera is there; at once with
  /// 0 when there is no camera, no span or no target.
  static Task<float> MoveToTarget(Ref<Transform> targetTransform);
};

}  // namespace quillmoor
