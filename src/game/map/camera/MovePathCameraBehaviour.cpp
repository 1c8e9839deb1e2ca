/*
 * Carries the map's camera along a path, by a finger's drag or by itself to a given node, and
 * holds the effects that take the camera over for a while. T_CurrentDistance is the shared state:
 * drags, glides and automatic moves change it, and Seek turns it into a place on the path. A drag
 * leaves behind the inertia or speed that Release uses up after the finger lifts. CameraLookAt and
 * CameraPathShake switch the path behaviour off while they run and give it back through a lock
 * count. TriggerCamera stands apart and starts animators from colliders.
 */
#include "game/map/camera/MovePathCameraBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/cameras/CameraPath.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/Screen.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/map/MapController.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(MovePathCameraBehaviour) {
  ENGINE_FIELDS(pathAnimator, isTranslation, inverseTranslation, T_sensibility,
                T_sensibilityBorders, T_springBackSpeed, T_inertiaDamp, keepPrefabMinDistance,
                T_MinDistance, T_maxDistance, horizontalInput, inverseInput, speedBasedScrollDrag,
                speedBasedDecayTime, T_CurrentDistance);
}
ENGINE_DESCRIBE(CameraLookAt) { ENGINE_FIELDS(myCamera); }
ENGINE_DESCRIBE(CameraPathShake) { ENGINE_METHODS(BackToPath); }
ENGINE_DESCRIBE(TriggerCamera) { ENGINE_FIELDS(animators, triggers); }

namespace {

float NodeDistance(int index) { return AbstractPathDrawer::GetNodeDistance(index); }

}  // namespace

float MovePathCameraBehaviour::PathLength() const {
  return pathAnimator && pathAnimator->cameraPath ? pathAnimator->cameraPath->Length() : 0;
}

void MovePathCameraBehaviour::InitComponent() {
  if (isInitialized) return;
  if (!pathAnimator) pathAnimator = FindComponent<CameraPathAnimator>();
  // Leaves before isInitialized is set, so Update can try again in a later frame.
  if (!pathAnimator) return;
  if (!keepPrefabMinDistance) T_MinDistance = 0;
  const Ref<MapController> map = MapController::Find();
  if (map && map->cameraMap) pathAnimator->animationObject = map->cameraMap->transform;
  Seek();
  isInitialized = true;
}

void MovePathCameraBehaviour::Seek() {
  const float length = PathLength();
  // The animator takes a share of the path: distance 30 on a length of 120 gives 0.25. A path
  // without length gives 0 instead of a division by zero.
  if (pathAnimator) pathAnimator->Seek(length > 0 ? T_CurrentDistance / length : 0);
}

void MovePathCameraBehaviour::UpdateDisplacement(float distance) {
  if (!pathAnimator) {
    T_CurrentDistance = 0;
    CrashlyticsController::SendBreadCrum("MovePathCameraBehaviour : pathAnimator is null");
    return;
  }
  if (!pathAnimator->cameraPath) {
    T_CurrentDistance = 0;
    CrashlyticsController::SendBreadCrum(
        "MovePathCameraBehaviour : pathAnimator.cameraPath is null");
    return;
  }
  // The limit is the whole path, not T_maxDistance: with a maximum of 80 on a path of 120, 85 is
  // kept and Release springs back from it. The camera itself moves at the next Seek.
  T_CurrentDistance = Clamp(distance, 0, PathLength());
}

void MovePathCameraBehaviour::SetMaxDistance(int level) {
  // Level 5 reads node 4 here, whereas SetCameraAtLevel and StartAutoMove pass their number on
  // unchanged. The bound can only grow, so an earlier level changes nothing.
  const float distance = NodeDistance(level - 1);
  if (distance >= T_maxDistance) T_maxDistance = distance;
}

void MovePathCameraBehaviour::SetCameraAtLevel(int level) {
  T_CurrentDistance = NodeDistance(level);
}

// --- Input ---

void MovePathCameraBehaviour::OnEnable() {
  const Ref<BraskInputManager> input = BraskInputManager::Instance();
  input->FingerDown.Add(this, &MovePathCameraBehaviour::OnFingerDown);
  input->FingerMove.Add(this, &MovePathCameraBehaviour::OnFingerMove);
  input->FingerStationary.Add(this, &MovePathCameraBehaviour::OnFingerStationary);
  input->FingerUp.Add(this, &MovePathCameraBehaviour::OnFingerUp);
}

void MovePathCameraBehaviour::OnDisable() {
  if (!BraskInputManager::IsInstanceValid()) return;
  const Ref<BraskInputManager> input = BraskInputManager::Instance();
  RemoveAll(this, input->FingerDown, input->FingerMove, input->FingerStationary, input->FingerUp);
}

void MovePathCameraBehaviour::OnFingerDown(const InputFingerEventArgs& args) {
  if (!isEnable) return;
  wasFingerUp = false;
  const Ref<SceneObject> hit = args.fingerEvent.Selection;
  // A touch that starts on such an object belongs to the interface: moves are ignored until the
  // finger lifts, and an automatic move goes on.
  if (hit && hit->Name().find("MissionContainer") != std::string::npos) {
    disableByUI = true;
    return;
  }
  isAutoMoving = false;
  touching = true;
  lastPosition = kZero;
}

void MovePathCameraBehaviour::OnFingerMove(const InputFingerEventArgs& args) {
  if (disableByUI) return;
  // Drops one move that arrives after the finger has lifted with no new touch between, which would
  // otherwise drag on from the old position.
  if (wasFingerUp) {
    wasFingerUp = false;
    return;
  }
  Drag(args.fingerEvent.Position);
  if (isEnable) OnMovingStarting();
}

void MovePathCameraBehaviour::OnFingerStationary(const InputFingerEventArgs& args) {
  if (!isEnable || disableByUI) return;
  Drag(args.fingerEvent.Position);
  // Cleared after Drag, which may just have set it, so a finger held still leaves no inertia
  // behind.
  T_inertia = 0;
}

void MovePathCameraBehaviour::OnFingerUp(const InputFingerEventArgs& args) {
  if (!isEnable) return;
  lastPosition = args.fingerEvent.Position;
  touching = false;
  disableByUI = false;
  wasFingerUp = true;
  speedDamped = speed;
}

void MovePathCameraBehaviour::Drag(Vec2 finger) {
  if (!isEnable) return;
  isAutoMoving = false;
  if (lastPosition != Vec2(kZero) && isTranslation) {
    const float last = horizontalInput ? lastPosition.x : lastPosition.y;
    const float current = horizontalInput ? finger.x : finger.y;
    const float c = inverseInput ? current - last : last - current;
    T_delta = inverseTranslation ? -c : c;
    Seek();
    // The height serves horizontal drags too. Going from 600 to 500 on a screen 1000 high, without
    // inversion, gives 0.1, and T_sensibility 25 makes that a step of 2.5.
    const float D = T_delta / float(Screen::Height());
    const float p = T_CurrentDistance;
    speedDamped = speedVel = 0;
    float step = D * T_sensibility;
    // At the maximum T_sensibilityBorders takes over, and the step shrinks with the overshoot.
    // With D 0.1, a border factor of 1.25 and a maximum of 80, p 79 gives 0.125 and p 84 gives
    // 0.125 / 4.125, about 0.03.
    if (p + step >= T_maxDistance) {
      step = D * T_sensibilityBorders *
             std::min(1.f, 1 / std::abs(p + D * T_sensibilityBorders - T_maxDistance));
    } else if (p + step <= T_MinDistance) {
      step = D * T_sensibilityBorders *
             std::min(1.f, 1 / std::abs(p - D * T_sensibilityBorders - T_MinDistance));
    }
    UpdateDisplacement(p + step);
    if (step != 0) T_inertia = step;
  }
  lastPosition = finger;
}

// --- Every frame ---

void MovePathCameraBehaviour::Update() {
  const float dt = Time::DeltaTime();
  if (pathAnimator) {
    if (!touching) {
      Seek();
      Release(dt);
    }
  } else if (!isInitialized) {
    CrashlyticsController::SendBreadCrum("Move Camera Behaviour is not Initializated");
    InitComponent();
  }
  if (dt > 0) speed = (T_CurrentDistance - lastCameraPosition) / dt;
}

void MovePathCameraBehaviour::Release(float dt) {
  const float p = T_CurrentDistance, s = T_sensibility;
  float displacement = 0;
  // Outside the bounds a spring replaces the glide: p 85, a maximum of 80, s 25, T_springBackSpeed
  // 1 and dt 0.02 give 25 * (1/30 - 1) * 0.02, about -0.48. The glide's state is cleared so that
  // it does not push outwards again.
  if (p > T_maxDistance) {
    displacement =
        s * (std::min(1.f, 1 / std::abs(p + s - T_maxDistance)) - 1) * dt * T_springBackSpeed;
    T_inertia = speedDamped = speedVel = 0;
  } else if (p < T_MinDistance) {
    displacement =
        s * (1 - std::min(1.f, 1 / std::abs(p - s - T_MinDistance))) * dt * T_springBackSpeed;
    T_inertia = speedDamped = speedVel = 0;
  } else if (speedBasedScrollDrag) {
    // speedVel carries SmoothDamp's state between frames, so a drag or a passed bound clears it
    // together with speedDamped.
    speedDamped = SmoothDamp(speedDamped, 0, speedVel, speedBasedDecayTime, dt);
    displacement = speedDamped * dt;
  } else {
    T_inertia += (0 - T_inertia) * Clamp(dt * T_inertiaDamp, 0, 1);
    displacement = dt * T_inertia * s;
  }
  T_displacement = displacement;
  UpdateDisplacement(p + displacement);
}

// --- Automatic moves ---

void MovePathCameraBehaviour::StartAutoMove(float destination, float movingTime) {
  // AutoMove reads these two from the object, so they must be set before it starts.
  currentTime = 0;
  initialDistance = T_CurrentDistance;
  StartRoutine(AutoMove(destination, movingTime));
}

void MovePathCameraBehaviour::StartAutoMove(int level, float movingTime, bool speedInsteadOfTime) {
  const float destination = NodeDistance(level);
  // In speed mode movingTime is a speed: going from 20 to 80 at 30 a second takes 2 seconds.
  StartAutoMove(destination,
                speedInsteadOfTime ? (destination - T_CurrentDistance) / movingTime : movingTime);
}

Routine MovePathCameraBehaviour::AutoMove(float destination, float movingTime) {
  isAutoMoving = true;
  // Each position is worked out from the start, so what Release adds meanwhile does not build up.
  // A movingTime of 0 skips the loop and its division. A touch or drag clears isAutoMoving and
  // ends it early.
  while (currentTime < movingTime && isAutoMoving) {
    UpdateDisplacement(initialDistance +
                       Clamp(currentTime / movingTime, 0, 1) * (destination - initialDistance));
    Seek();
    co_await NextFrame();
    currentTime += Time::DeltaTime();
  }
  // The loop's last position can fall short of the end, so an uninterrupted move is put exactly on
  // its destination here.
  if (isAutoMoving) {
    UpdateDisplacement(destination);
    Seek();
  }
  OnAutoMovingEnded(!isAutoMoving);
}

void MovePathCameraBehaviour::StartAutoMoveTween(int levelIndex, float movingTime,
                                                 bool speedInsteadOfTime, Ease ease) {
  StartAutoMoveTween(NodeDistance(levelIndex), movingTime, speedInsteadOfTime, ease);
}

// The move counts as automatic from its start, so that one that runs to its end reports that it
// was not interrupted.
void MovePathCameraBehaviour::StartAutoMoveTween(float distance, float movingTime,
                                                 bool speedInsteadOfTime, Ease ease) {
  autoMoveTween.Kill(false);
  isAutoMoving = true;
  // The setter writes the distance without the clamp to the path, and the camera follows through
  // the Seek in Update.
  autoMoveTween =
      tween::To(
          this, [this] { return T_CurrentDistance; },
          Bind(this, [this](float value) { T_CurrentDistance = value; }), distance, movingTime)
          .SpeedBased(speedInsteadOfTime)
          .SetEase(ease)
          .OnComplete(this, [this] { OnAutoMovingEnded(!isAutoMoving); });
}

void MovePathCameraBehaviour::DisablePathBehaviour(ObjectRef) {
  // A count lets effects overlap: two calls make it 2, the first EnablePathBehaviour leaves 1 and
  // keeps the behaviour off, and the second turns it on.
  if (++pathDisableLock > 0) SetEnabled(false);
}

void MovePathCameraBehaviour::EnablePathBehaviour(ObjectRef) {
  if (--pathDisableLock > 0) return;
  // An extra release would leave -1, and the next DisablePathBehaviour would then reach 0 and
  // switch nothing off.
  pathDisableLock = 0;
  SetEnabled(true);
}

// --- Companions ---

Ref<MovePathCameraBehaviour> CameraLookAt::Behaviour() {
  if (!_behaviour) _behaviour = FindComponent<MovePathCameraBehaviour>(Inactive::Include);
  return _behaviour;
}

void CameraLookAt::LookAt(Ref<Transform> target, float zoom, float zoomInTime, float lookingTime,
                          float zoomOutTime) {
  if (!myCamera || !target) return;
  const Vec3 angles = myCamera->transform->LocalEulerAngles();
  // Repeat brings the angles into one turn, so -10 becomes 350. The originals are read before the
  // tweens below change them.
  originalRotation = {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
  originalFov = myCamera->fieldOfView;
  newTarget = target;
  newFov = zoom;
  if (const auto behaviour = Behaviour()) behaviour->DisablePathBehaviour(this);
  const Ref<Camera> camera = myCamera;
  tween::Field(camera, "fieldOfView", zoom, zoomInTime).SetEase(Ease::InOutCubic).OwnedBy(this);
  tween::LookAt(camera->transform, target->Position(), zoomInTime)
      .SetEase(Ease::InOutCubic)
      .OwnedBy(this)
      .OnComplete(this, [this] { overridingPath = true; });
  tween::DelayedCall(this, zoomInTime + lookingTime, [this, zoomOutTime] {
    if (!myCamera || !newTarget) return;
    // The zoom-in tween aimed at where the target stood when LookAt was called, so the view is set
    // on its current place before turning back.
    myCamera->transform->LookAt(newTarget->Position());
    overridingPath = false;
    tween::Field(myCamera, "fieldOfView", originalFov, zoomOutTime)
        .SetEase(Ease::InOutCubic)
        .OwnedBy(this);
    // The path gets the camera back when this turn is done, so that Seek does not pull at it
    // midway.
    tween::LocalRotate(myCamera->transform, originalRotation, zoomOutTime)
        .SetEase(Ease::InOutCubic)
        .OwnedBy(this)
        .OnComplete(this, [this] {
          if (const auto behaviour = Behaviour()) behaviour->EnablePathBehaviour(this);
        });
  });
}

void CameraPathShake::Shake(float shakeTime, float shakeAmount, int vibrato) {
  if (const auto behaviour = FindComponent<MovePathCameraBehaviour>(Inactive::Include))
    behaviour->DisablePathBehaviour(this);
  tween::ShakePosition(transform, shakeTime, shakeAmount, vibrato, 90, true)
      .OwnedBy(this)
      .OnComplete(this, &CameraPathShake::BackToPath);
}

// Gives back the lock that Shake took, so it must run once per Shake: an extra call could release
// the one held by CameraLookAt.
void CameraPathShake::BackToPath() {
  if (const auto behaviour = FindComponent<MovePathCameraBehaviour>(Inactive::Include))
    behaviour->EnablePathBehaviour(this);
}

void TriggerCamera::Awake() {
  // OnTriggerEnter uses one index for both lists, so a longer list of triggers would read past the
  // end of animators.
  if (animators.size() != triggers.size())
    throw std::runtime_error("The two arrays must have the same length");
}

void TriggerCamera::OnTriggerEnter(Ref<Collider> other) {
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (!triggers[i] || triggers[i]->transform != other->transform) continue;
    if (animators[i]) animators[i]->SetTrigger("Start");
    // A trigger is used up by its first hit, even if it has no animator to start.
    triggers[i]->SetEnabled(false);
    return;
  }
}

}  // namespace quillmoor
