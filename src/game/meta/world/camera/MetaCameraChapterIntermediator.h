#pragma once

#include "game/meta/world/camera/IMetaCameraController.h"

namespace quillmoor {

/// Reaches the camera of whichever location is loaded, for chapter content.
class MetaCameraChapterIntermediator : public Component, public IMetaCameraController {
  ENGINE_TYPE(MetaCameraChapterIntermediator, Component)

 public:
  float pathDelta() const override;
  bool isInputEnabled() const override;
  float currentPosition() const override;
  void SetCurrentPosition(float position) override;
  float cameraTrackOriginPercentage() const override;
  void Initialize() override {}
  void Release() override {}
  void LockCamera(bool isLocked) override;
  void SaveCameraTarget() override;
  void ReleaseCameraTarget() override;
  void MoveToTarget(Ref<Transform> targetTransform) override;
  void MoveToTarget(Ref<Transform> targetTransform, OnMoveComplete onCompleteCallback) override;
  void MoveToTargetImmediate(Ref<Transform> targetTransform) override;
  float GetPathOriginPosition(float percentage) const override;
  void SetMinPosition(float minPosition) override;
  float GetMinPosition() const override;
  void SetMaxPosition(float maxPosition) override;
  float GetMaxPosition() const override;
  void ReleaseCamera() override;

  /// Also usable from content: locks or unlocks.
  void SetCameraLocked(bool isLocked) { LockCamera(isLocked); }

 private:
  Ref<IMetaCameraController> Controller() const;
  /// The loaded location's camera's answer, or the type's zero without one.
  template <class R, class... Params, class... Args>
  R Ask(R (IMetaCameraController::*question)(Params...) const, Args... args) const {
    const auto camera = Controller();
    return camera ? ((*camera).*question)(args...) : R{};
  }
  /// Tells the loaded location's camera, if there is one.
  template <class... Params, class... Args>
  void Tell(void (IMetaCameraController::*call)(Params...), Args&&... args) const {
    if (const auto camera = Controller()) ((*camera).*call)(std::forward<Args>(args)...);
  }

  mutable Ref<IMetaCameraController> _metaCameraController;
};

}  // namespace quillmoor
