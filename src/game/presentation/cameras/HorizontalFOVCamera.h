#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Keeps the width of view that the camera beside it was authored for, on a screen of any shape.
class HorizontalFOVCamera final : public Component {
  ENGINE_TYPE(HorizontalFOVCamera, Component)

 public:
  bool deactivateOnPortrait = true;  ///< Keep the authored lens in that orientation.
  bool deactivateOnLandscape = false;
  bool keepFOVLandscape = false, keepFOVPortrait = false;
  float overrideFOVLandscape = 0, overrideFOVPortrait = 0;
  Ref<Transform> specificTransformLandscape, specificTransformPortrait;
  Vec3 posOffsetLandscape{}, posOffsetPortrait{};
  float scalePercentLandscape = 1, scalePercentPortrait = 1;
  float referenceAspectRatio = 4.f / 3;
  Rect landscapeNormalizedViewPort{0, 0, 1, 1}, portraitNormalizedViewPort{0, 0, 1, 1};

  void UpdateCameraFOV();
  /// The vertical field of view that shows as much across as `old` did at the reference shape.
  float GetNewFOV(float old) const;
  float InitialFOV() const;
  float InitialOrtoSize() const { return initialOrtoSize; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool IsDeactivated() const;
  void Place();
  void SetViewport(float aspect);
  void SetLens(float aspect);

  Ref<Camera> _camera;
  float initialFOV = 0, initialOrtoSize = 0;
  Vec3 initialPos{};
  Quat initialRotation = kNoRotation;
  Vec3 initialScale = kOne;
};

}  // namespace quillmoor
