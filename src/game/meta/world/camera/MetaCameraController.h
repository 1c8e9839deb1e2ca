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

/// Slides the rig's virtual camera sideways.
class MetaCameraHorizontalController : public MetaCameraController {
  ENGINE_TYPE(MetaCameraHorizontalController, MetaCameraController)

 public:
  float pathDelta() const override { return _rightmostXPosition - _leftmostXPosition; }
  float currentPosition() const override;
  void SetCurrentPosition(float position) override;
  void Initialize() override;
  void SaveCameraTarget() override;
  void SetMinPosition(float minPosition) override { _leftmostXPosition = minPosition; }
  float GetMinPosition() const override { return _leftmostXPosition; }
  void SetMaxPosition(float maxPosition) override { _rightmostXPosition = maxPosition; }
  float GetMaxPosition() const override { return _rightmostXPosition; }
  float CalculateTargetFocusValue(Ref<Transform> targetTransform) const override;
  bool IsInDeadZone(float rawValue) const override;

 private:
  Ref<VirtualCamera> _followRigController;
  float _leftmostXPosition = 0, _rightmostXPosition = 0;
  Ref<Transform> _virtualCameraTransform;
};

/// Turns the rig's virtual camera about its vertical axis, in degrees.
class MetaCameraYawRotationController : public MetaCameraController {
  ENGINE_TYPE(MetaCameraYawRotationController, MetaCameraController)

 public:
  float pathDelta() const override { return _rightmostYaw - _leftmostYaw; }
  float currentPosition() const override;
  void SetCurrentPosition(float position) override;
  void Initialize() override;
  void SaveCameraTarget() override;
  void SetMinPosition(float minPosition) override { _leftmostYaw = minPosition; }
  float GetMinPosition() const override { return _leftmostYaw; }
  void SetMaxPosition(float maxPosition) override { _rightmostYaw = maxPosition; }
  float GetMaxPosition() const override { return _rightmostYaw; }
  float CalculateTargetFocusValue(Ref<Transform> targetTransform) const override;
  bool IsInDeadZone(float rawValue) const override;

 private:
  /// 0 to 360, as the transform gives it.
  float LocalYaw() const;

  Ref<VirtualCamera> _followRigController;
  float _leftmostYaw = 0, _rightmostYaw = 0;
  Ref<Transform> _virtualCameraTransform;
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
