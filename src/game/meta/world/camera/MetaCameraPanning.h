#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"
#include "game/common/math/RollingAverageTracker.h"

namespace quillmoor {

class MetaCameraController;
class MetaCameraResetController;
struct InputFingerEventArgs;

/// Drags the camera along its axis with the finger, and lets it coast.
class MetaCameraPanningController : public Component {
  ENGINE_TYPE(MetaCameraPanningController, Component)

 public:
  bool isInputEnabled = false;
  bool autoResetEnabled = false;

  void Initialize(Ref<MetaCameraController> cameraController,
                  Ref<MetaCameraResetController> resetController);
  void StartListeningForInput() { isInputEnabled = true; }
  void StopListeningForInput() { isInputEnabled = false; }
  void StopInertia();

 protected:
  void OnDestroy() override;

 private:
  void OnFingerDown(const InputFingerEventArgs& args);
  void OnFingerMove(const InputFingerEventArgs& args);
  void OnFingerUp(const InputFingerEventArgs& args);
  void ApplyForce(float force);
  Routine Inertia();
  void EndInertia();

  float _inputMaxForce = 10;
  float _inputStrengthMultiplier = 1;
  bool _inverseDirection = false;
  float _inertiaTime = 0.2f;
  float _maxSpeed = 10;
  float _minInertiaValue = 10;
  Curve _speedCurve = Curve::Linear();

  Vec2 _prevTouchPos{};
  bool _firstPanningMove = false;
  float _currentInertia = 0;
  RoutineHandle _inertia;
  RollingAverageTracker _rollingAverageTracker{10};
  Ref<MetaCameraController> _cameraController;
  Ref<MetaCameraResetController> _resetController;
  bool _subscribed = false;
};

/// Glides the camera back to its home, after a delay or at once.
class MetaCameraResetController : public Component {
  ENGINE_TYPE(MetaCameraResetController, Component)

 public:
  using OnComplete = std::function<Routine(float)>;

  void Initialize(Ref<MetaCameraController> cameraController) {
    _cameraController = cameraController;
  }
  void StartResetProcess(bool immediateReset, OnComplete onCompleteCallback = {});
  void StopResetProcess();
  bool isResetInProgress() const;

  Routine ResetAfterTime(OnComplete onCompleteCallback);
  Routine ResetImmediate(OnComplete onCompleteCallback);

 private:
  Routine Glide(OnComplete onCompleteCallback);

  float _resetDelay = 5;
  float _resetAverageSpeed = 0.5f;  ///< Axis positions a second.
  float _maximumResetDuration = 0.5f;
  Curve _panningAnimationCurve = Curve::Linear();

  RoutineHandle _reset;
  Ref<MetaCameraController> _cameraController;
};

/// Bounds of the axis for a screen shape.
struct AspectRationConfiguration {
  ENGINE_STRUCT(AspectRationConfiguration)
  Vec2 resolution{};       ///< Width and height.
  Vec2 cameraPositions{};  ///< Least and most position on the axis.
  float aspectRatio() const { return resolution.y == 0 ? 0 : resolution.x / resolution.y; }
};

/// Sets the axis bounds for the screen's shape.
class MetaCameraScreenResolutionController : public Component {
  ENGINE_TYPE(MetaCameraScreenResolutionController, Component)

 public:
  void Initialize(Ref<MetaCameraController> cameraController);
  void CalculateBoundaries();

 private:
  std::vector<AspectRationConfiguration> _aspectRatioConfigurations;
  Ref<MetaCameraController> _cameraController;
};

}  // namespace quillmoor
