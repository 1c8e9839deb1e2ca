#pragma once

#include "engine/animation/Curve.h"
#include "game/meta/world/camera/IMetaCameraController.h"

namespace engine {
class CameraCart;
class CameraPath;
}  // namespace engine

namespace quillmoor {

class MetaCameraPanningController;
class MetaCameraResetController;
class MetaCameraScreenResolutionController;

/// The camera of a location: one axis that the player drags, with a home it glides back to.
class MetaCameraController : public Component, public IMetaCameraController {
  ENGINE_TYPE(MetaCameraController, Component)

 public:
  bool isInputEnabled() const override;
  float cameraTrackOriginPercentage() const override;
  void Initialize() override;
  void Release() override {}
  void LockCamera(bool isLocked) override;
  void ChangeCameraTarget(std::optional<float> cameraTarget, bool autoRestartProcess);
  void ModifyCameraTrackOriginPercentage(std::optional<float> percentage) {
    _cameraTrackOriginPercentageModified = percentage;
  }
  void SaveCameraTarget() override;
  void ReleaseCameraTarget() override;
  void MoveToTarget(Ref<Transform> targetTransform) override { MoveToTarget(targetTransform, {}); }
  void MoveToTarget(Ref<Transform> targetTransform, OnMoveComplete onCompleteCallback) override;
  void MoveToTargetImmediate(Ref<Transform> targetTransform) override;
  float GetPathOriginPosition(float percentage) const override { return percentage; }
  void SetMinPosition(float) override {}
  float GetMinPosition() const override { return 0; }
  void SetMaxPosition(float) override {}
  float GetMaxPosition() const override { return 0; }
  void ReleaseCamera() override;
  /// The target's raw position on the axis.
  virtual float CalculateTargetFocusValue(Ref<Transform> targetTransform) const = 0;
  virtual bool IsInDeadZone(float /*rawValue*/) const { return false; }

  Ref<MetaCameraResetController> resetController() const { return _metaCameraResetController; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  void Register();
  void Unregister();

  Ref<MetaCameraPanningController> _metaCameraPanningController;
  Ref<MetaCameraResetController> _metaCameraResetController;
  Ref<MetaCameraScreenResolutionController> _metaCameraScreenResolutionController;
  float _deadSpaceArea = 0;
  float _targetTrackOriginPercentage = 0.5f;
  std::optional<float> _cameraTrackOriginPercentageModified;
  bool _initialized = false;
};

/// Moves the rig's virtual camera along one axis of its own, between two ends.
class MetaCameraRigAxisController : public MetaCameraController {
  ENGINE_TYPE(MetaCameraRigAxisController, MetaCameraController)

 public:
  float pathDelta() const override { return _to - _from; }
  float currentPosition() const override;
  void SetCurrentPosition(float position) override;
  void SetMinPosition(float minPosition) override { _from = minPosition; }
  float GetMinPosition() const override { return _from; }
  void SetMaxPosition(float maxPosition) override { _to = maxPosition; }
  float GetMaxPosition() const override { return _to; }
  void Initialize() override;

 protected:
  /// The virtual camera's place on the axis, and setting it; only called with a virtual camera.
  virtual float Axis() const = 0;
  virtual void SetAxis(float value) = 0;

  Ref<VirtualCamera> _followRigController;
  Ref<Transform> _virtualCameraTransform;
  float _from = 0, _to = 0;  ///< The axis's ends, each kind naming them in its own words.
};

/// Slides the rig's virtual camera sideways.
class MetaCameraHorizontalController : public MetaCameraRigAxisController {
  ENGINE_TYPE(MetaCameraHorizontalController, MetaCameraRigAxisController)

 public:
  float CalculateTargetFocusValue(Ref<Transform> targetTransform) const override;
  bool IsInDeadZone(float rawValue) const override;

 protected:
  float Axis() const override;
  void SetAxis(float value) override;
};

/// Turns the rig's virtual camera about its vertical axis, in degrees.
class MetaCameraYawRotationController : public MetaCameraRigAxisController {
  ENGINE_TYPE(MetaCameraYawRotationController, MetaCameraRigAxisController)

 public:
  float CalculateTargetFocusValue(Ref<Transform> targetTransform) const override;
  bool IsInDeadZone(float rawValue) const override;

 protected:
  /// From -180 to 180.
  float Axis() const override;
  void SetAxis(float value) override;

 private:
  /// 0 to 360, as the transform gives it.
  float LocalYaw() const;
};

/// Moves a cart along the rig's path; its position is in path units.
class FollowRigCamera : public MetaCameraController {
  ENGINE_TYPE(FollowRigCamera, MetaCameraController)

 public:
  Ref<CameraCart> target;

  float pathDelta() const override { return GetMaxPosition() - GetMinPosition(); }
  float currentPosition() const override;
  void SetCurrentPosition(float position) override;
  float GetMinPosition() const override;
  float GetMaxPosition() const override;
  float GetPathOriginPosition(float percentage) const override;
  void SaveCameraTarget() override;
  float CalculateTargetFocusValue(Ref<Transform> targetTransform) const override;

 protected:
  void OnEnable() override;

 private:
  Ref<CameraPath> Path() const;

  Ref<CameraPath> _targetPath;
};

}  // namespace quillmoor
