#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace engine {
class CameraPathAnimator;
}  // namespace engine

namespace quillmoor {

struct InputFingerEventArgs;

/// Rides the map camera along its path: drags move it, it glides on after the finger lifts, it
/// springs back from beyond the reachable stretch, and it travels to a node when the flow asks.
class MovePathCameraBehaviour : public Component {
  ENGINE_TYPE(MovePathCameraBehaviour, Component)

 public:
  /// True when a touch cut the move short.
  static inline Event<bool> OnAutoMovingEnded;
  static inline Event<> OnMovingStarting;

  Ref<CameraPathAnimator> pathAnimator;
  bool isTranslation = true;
  bool inverseTranslation = false;
  float T_sensibility = 25;
  float T_sensibilityBorders = 1.25f;
  float T_springBackSpeed = 1;
  float T_inertiaDamp = 100;
  bool keepPrefabMinDistance = false;
  float T_MinDistance = -100;
  float T_maxDistance = 100;
  bool isEnable = false;
  bool horizontalInput = false;
  bool inverseInput = false;
  bool speedBasedScrollDrag = false;
  float speedBasedDecayTime = 0.3f;

  Vec2 lastPosition{};
  bool touching = false;
  float T_CurrentDistance = 0;
  float T_inertia = 0;
  float T_delta = 0;
  float T_displacement = 0;
  bool isAutoMoving = false;
  bool disableByUI = false;
  bool wasFingerUp = false;
  int pathDisableLock = 0;
  bool isInitialized = false;
  float lastCameraPosition = 0;
  float speed = 0, speedDamped = 0, speedVel = 0;
  tween::Tween autoMoveTween;
  float initialDistance = 0;
  float currentTime = 0;

  void InitComponent();
  /// Never lowers the maximum.
  void SetMaxDistance(int level);
  void SetCameraAtDistance(float distance) { T_CurrentDistance = distance; }
  void SetCameraAtLevel(int level);
  void StartAutoMove(float destination, float movingTime);
  void StartAutoMove(int level, float movingTime, bool speedInsteadOfTime);
  void StartAutoMoveTween(int levelIndex, float movingTime, bool speedInsteadOfTime, Ease ease);
  void StartAutoMoveTween(float distance, float movingTime, bool speedInsteadOfTime, Ease ease);
  void DisablePathBehaviour(ObjectRef sender);
  void EnablePathBehaviour(ObjectRef sender);

  float PathLength() const;

 protected:
  void Awake() override { SetEnabled(false); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { StopAllRoutines(); }
  void Update() override;
  void LateUpdate() override { lastCameraPosition = T_CurrentDistance; }

 private:
  void OnFingerDown(const InputFingerEventArgs& args);
  void OnFingerMove(const InputFingerEventArgs& args);
  void OnFingerStationary(const InputFingerEventArgs& args);
  void OnFingerUp(const InputFingerEventArgs& args);
  void Drag(Vec2 finger);
  void Release(float dt);
  void UpdateDisplacement(float distance);
  void Seek();
  Routine AutoMove(float destination, float movingTime);

  bool _subscribed = false;
};

/// Turns the map camera away from its path for a moment, to look at something.
class CameraLookAt : public Component {
  ENGINE_TYPE(CameraLookAt, Component)

 public:
  Ref<Camera> myCamera;
  bool overridingPath = false;
  Ref<Transform> newTarget;
  Vec3 originalRotation{};
  float originalFov = 60;
  float newFov = 60;

  void LookAt(Ref<Transform> target, float zoom, float zoomInTime, float lookingTime,
              float zoomOutTime);

 private:
  Ref<MovePathCameraBehaviour> Behaviour();
  Ref<MovePathCameraBehaviour> _behaviour;
};

/// Shakes the map camera off its path for a moment.
class CameraPathShake : public Component {
  ENGINE_TYPE(CameraPathShake, Component)

 public:
  void Shake(float shakeTime, float shakeAmount, int vibrato);
  void BackToPath();
};

/// Fires "Start" on an animator when the camera passes the trigger volume paired with it.
class TriggerCamera : public Component, public ITriggerListener {
  ENGINE_TYPE(TriggerCamera, Component)

 public:
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Collider>> triggers;

  void OnTriggerEnter(Ref<Collider> other) override;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
