/*
 * Drives a location's camera along one track, be it sideways travel, yaw or a path. The base holds
 * the shared flow and reaches the track through its position and two ends, which the subclasses
 * supply. Registering leads to Initialize, which wires up the helpers for dragging, gliding home
 * and screen bounds; enabling and disabling then switch input on and off. Home is the position
 * read at initialization unless an override replaces it, and moving to a target means setting that
 * override and gliding there at once. MetaCamera finds the registered camera for callers and turns
 * the glide's callback into a task.
 */
#include "game/meta/world/camera/MetaCameraController.h"

#include <cmath>

#include "engine/cameras/CameraPath.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/camera/MetaCameraPanning.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaCameraController) {
  ENGINE_FIELDS(_metaCameraPanningController, _metaCameraResetController,
                _metaCameraScreenResolutionController, _deadSpaceArea);
  ENGINE_METHODS(SaveCameraTarget, ReleaseCameraTarget);
}
ENGINE_DESCRIBE(MetaCameraRigAxisController) {
  ENGINE_FIELDS(_followRigController, _virtualCameraTransform);
}
ENGINE_DESCRIBE(MetaCameraHorizontalController) {
  // The ends live in the base as _from and _to, but the base's own description leaves them out;
  // this kind and the yaw one register them under names of their own.
  type.Field("_leftmostXPosition", &Self::_from).Field("_rightmostXPosition", &Self::_to);
}
ENGINE_DESCRIBE(MetaCameraYawRotationController) {
  type.Field("_leftmostYaw", &Self::_from).Field("_rightmostYaw", &Self::_to);
}
ENGINE_DESCRIBE(FollowRigCamera) { ENGINE_FIELDS(target, _targetPath); }

namespace {

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Answers a glide's length, or 0 when the glide is stopped before it arrives.
struct Arrival {
  TaskSource<float> source;
  // This also runs after a glide that did arrive, once its callback is let go, so the result set
  // first has to be the one that stands.
  ~Arrival() { source.SetResult(0.f); }
};

}  // namespace

// The registered camera.

Ref<IMetaCameraController> MetaCamera::Get() {
  return MetaGameService::Controller<IMetaCameraController>();
}

Task<float> MetaCamera::MoveToTarget(Ref<Transform> targetTransform) {
  const auto camera = Get();
  if (!camera || !targetTransform || camera->pathDelta() == 0) return CompletedTask(0.f);
  // Shared because the callback ends up in a std::function, which needs something copyable. If the
  // camera returns early and drops the callback uncalled, the last owner goes and the task is
  // answered with 0 instead of being left waiting.
  const auto arrival = std::make_shared<Arrival>();
  const Task<float> arrived = arrival->source.AsTask();
  camera->MoveToTarget(targetTransform, [arrival](float duration) -> Routine {
    arrival->source.SetResult(duration);
    return {};
  });
  return arrived;
}

void MetaCamera::Lock(bool isLocked) {
  if (const auto camera = Get()) camera->LockCamera(isLocked);
}

// The base.

void MetaCameraController::Awake() { Register(); }

void MetaCameraController::OnDestroy() { Unregister(); }

// The first camera to register is the one; registering initializes it.
void MetaCameraController::Register() {
  MetaGameService::Join<IMetaCameraController>(Ref<IMetaCameraController>(this));
}

void MetaCameraController::Unregister() {
  MetaGameService::Leave<IMetaCameraController>(Ref<IMetaCameraController>(this));
}

void MetaCameraController::Initialize() {
  // The order below matters. The reset controller comes first because panning is handed it, and
  // the resolution controller must set the ends before the position is read, since an axis camera
  // measures its position between them. A helper already assigned is kept.
  _metaCameraResetController = _metaCameraResetController
                                   ? _metaCameraResetController
                                   : GetOrAddComponent<MetaCameraResetController>();
  _metaCameraResetController->Initialize(this);
  _metaCameraPanningController = _metaCameraPanningController
                                     ? _metaCameraPanningController
                                     : GetOrAddComponent<MetaCameraPanningController>();
  _metaCameraPanningController->Initialize(this, _metaCameraResetController);
  _metaCameraPanningController->autoResetEnabled = true;
  _metaCameraScreenResolutionController =
      _metaCameraScreenResolutionController
          ? _metaCameraScreenResolutionController
          : GetOrAddComponent<MetaCameraScreenResolutionController>();
  _metaCameraScreenResolutionController->Initialize(this);
  _targetTrackOriginPercentage = currentPosition();
  _initialized = true;
}

void MetaCameraController::OnEnable() {
  // Null on a camera that was neither initialized nor given its helpers beforehand, so the check
  // is needed here and in OnDisable.
  if (_metaCameraPanningController) _metaCameraPanningController->StartListeningForInput();
}

void MetaCameraController::OnDisable() {
  if (_metaCameraPanningController) _metaCameraPanningController->StopListeningForInput();
  if (_metaCameraResetController) _metaCameraResetController->StopResetProcess();
}

bool MetaCameraController::isInputEnabled() const {
  return _metaCameraPanningController && _metaCameraPanningController->isInputEnabled;
}

float MetaCameraController::cameraTrackOriginPercentage() const {
  return _cameraTrackOriginPercentageModified.value_or(_targetTrackOriginPercentage);
}

void MetaCameraController::LockCamera(bool isLocked) {
  if (!_metaCameraPanningController || !_metaCameraResetController) return;
  if (isLocked) {
    _metaCameraResetController->StopResetProcess();
    _metaCameraPanningController->StopListeningForInput();
    // A coast may still be running when the lock arrives; with this off, its end cannot start a
    // glide on a locked camera.
    _metaCameraPanningController->autoResetEnabled = false;
  } else {
    _metaCameraPanningController->StartListeningForInput();
    _metaCameraPanningController->autoResetEnabled = true;
    // Not immediate, so the camera waits out the reset delay before it glides home.
    _metaCameraResetController->StartResetProcess(false);
  }
}

void MetaCameraController::ChangeCameraTarget(std::optional<float> cameraTarget,
                                              bool autoRestartProcess) {
  const bool wasRunning =
      _metaCameraResetController && _metaCameraResetController->isResetInProgress();
  // A glide reads its goal once, at its start, so a running one would keep heading for the old
  // home. It also has to be stopped because StartResetProcess ignores calls while a reset is in
  // progress. A reset restarted below waits its full delay again.
  if (_metaCameraResetController) _metaCameraResetController->StopResetProcess();
  _cameraTrackOriginPercentageModified = cameraTarget;
  if (wasRunning && autoRestartProcess) _metaCameraResetController->StartResetProcess(false);
}

void MetaCameraController::SaveCameraTarget() { ChangeCameraTarget(currentPosition(), true); }

void MetaCameraController::ReleaseCameraTarget() { ChangeCameraTarget(std::nullopt, true); }

void MetaCameraController::MoveToTarget(Ref<Transform> targetTransform,
                                        OnMoveComplete onCompleteCallback) {
  // On these early returns the callback is dropped without being called.
  if (pathDelta() == 0 || !targetTransform || !_metaCameraResetController) return;
  const float raw = CalculateTargetFocusValue(targetTransform);
  if (IsInDeadZone(raw)) {
    _metaCameraResetController->StopResetProcess();
    // Already close enough, so home becomes the present position. For an axis camera the glide
    // below then has no distance to cover, and the callback still gets its call, with a duration
    // of 0.
    _cameraTrackOriginPercentageModified = currentPosition();
  } else {
    // Turns the raw value into a share of the track: with ends -10 and 30, a raw 10 gives 20 / 40
    // = 0.5. Targets beyond an end are held at that end. No restart is asked for, because the
    // glide is started below with the callback.
    ChangeCameraTarget(Clamp01((raw - GetMinPosition()) / pathDelta()), false);
  }
  // The override outlives this move, so later resets return to this target until the override is
  // changed or released.
  _metaCameraResetController->StartResetProcess(true, std::move(onCompleteCallback));
}

// Jumps without touching the home, so a later reset takes the camera back from here.
void MetaCameraController::MoveToTargetImmediate(Ref<Transform> targetTransform) {
  if (!targetTransform || pathDelta() == 0) return;
  const float raw = CalculateTargetFocusValue(targetTransform);
  if (!IsInDeadZone(raw)) SetCurrentPosition(Clamp01((raw - GetMinPosition()) / pathDelta()));
}

void MetaCameraController::ReleaseCamera() { Destroy(sceneObject); }

// Along an axis of the rig's virtual camera.

float MetaCameraRigAxisController::currentPosition() const {
  // A track of no length would divide by zero, so it counts as standing at its start.
  if (pathDelta() == 0 || !_virtualCameraTransform) return 0;
  return (Axis() - GetMinPosition()) / pathDelta();
}

void MetaCameraRigAxisController::SetCurrentPosition(float position) {
  if (!_virtualCameraTransform) return;
  const float from = GetMinPosition(), to = GetMaxPosition();
  // The ends may be given in descending order, while std::clamp needs the lower bound first. From
  // 5 to -5, position 0.25 gives 5 - 2.5 = 2.5, held between -5 and 5.
  SetAxis(std::clamp(from + pathDelta() * position, std::min(from, to), std::max(from, to)));
}

void MetaCameraRigAxisController::Initialize() {
  // Has to come before the base's Initialize, which reads the position as home; without the
  // transform that reading would be 0, the start of the track.
  if (_followRigController) _virtualCameraTransform = _followRigController->transform;
  MetaCameraController::Initialize();
}

// Sideways.

float MetaCameraHorizontalController::Axis() const {
  return _virtualCameraTransform->LocalPosition().x;
}

void MetaCameraHorizontalController::SetAxis(float value) {
  // The whole vector is read and written back so that y and z keep their values.
  Vec3 local = _virtualCameraTransform->LocalPosition();
  local.x = value;
  _virtualCameraTransform->SetLocalPosition(local);
}

float MetaCameraHorizontalController::CalculateTargetFocusValue(
    Ref<Transform> targetTransform) const {
  return transform->InverseTransformPoint(targetTransform->Position()).x;
}

bool MetaCameraHorizontalController::IsInDeadZone(float rawValue) const {
  if (!_virtualCameraTransform) return false;
  // The area is a full width centred on the camera: with 4 and the camera at 10, targets from 8 to
  // 12 count as reached.
  return std::abs(rawValue - Axis()) <= _deadSpaceArea / 2;
}

// Turning.

float MetaCameraYawRotationController::LocalYaw() const {
  return _virtualCameraTransform ? _virtualCameraTransform->LocalEulerAngles().y : 0;
}

float MetaCameraYawRotationController::Axis() const {
  const float yaw = LocalYaw();
  // Keeps the angle continuous across straight ahead, so a range such as -20 to 20 can be
  // measured: 350 becomes -10, while 10 stays.
  return yaw > 180 ? yaw - 360 : yaw;
}

void MetaCameraYawRotationController::SetAxis(float value) {
  Vec3 angles = _virtualCameraTransform->LocalEulerAngles();
  angles.y = value;
  _virtualCameraTransform->SetLocalEulerAngles(angles);
}

float MetaCameraYawRotationController::CalculateTargetFocusValue(
    Ref<Transform> targetTransform) const {
  const Vec3 local = transform->InverseTransformPoint(targetTransform->Position());
  // The angle from this object's forward z axis towards x, turned from radians into degrees: a
  // target at x 1, z 1 gives 45, and one straight ahead gives 0.
  return std::atan2(local.x, local.z) * 57.29578f;
}

bool MetaCameraYawRotationController::IsInDeadZone(float rawValue) const {
  return std::abs(rawValue - LocalYaw()) <= _deadSpaceArea / 2;
}

// Along a path.

Ref<CameraPath> FollowRigCamera::Path() const {
  // An assigned path wins over the cart's own.
  if (_targetPath) return _targetPath;
  return target ? target->path : nullptr;
}

float FollowRigCamera::currentPosition() const { return target ? target->position : 0; }

void FollowRigCamera::SetCurrentPosition(float position) {
  if (target) target->position = position;
}

float FollowRigCamera::GetMinPosition() const {
  const auto path = Path();
  // The ends are the x coordinates of the path's end points, not path units, so pathDelta is the
  // path's extent in x. Without a path both are 0, and moves to a target are refused.
  return path ? path->PointAt(path->MinPosition()).x : 0;
}

float FollowRigCamera::GetMaxPosition() const {
  const auto path = Path();
  return path ? path->PointAt(path->MaxPosition()).x : 0;
}

float FollowRigCamera::GetPathOriginPosition(float percentage) const {
  const auto path = Path();
  // Turns a share into path units, which the cart's position uses: 0.25 of a span of 8 gives 2.
  return path ? (path->MaxPosition() - path->MinPosition()) * percentage : 0;
}

void FollowRigCamera::SaveCameraTarget() {
  const auto path = Path();
  const float span = path ? path->MaxPosition() - path->MinPosition() : 0;
  // The override is stored as a share, so the cart's position is divided by the span, the reverse
  // of GetPathOriginPosition: 2 on a span of 8 is saved as 0.25. A span of 0 saves 0 instead of
  // dividing by it.
  ChangeCameraTarget(span == 0 ? 0 : currentPosition() / span, true);
}

float FollowRigCamera::CalculateTargetFocusValue(Ref<Transform> targetTransform) const {
  const auto controller = MetaGameController::Find();
  const auto camera =
      controller && controller->metagameCamera() ? controller->metagameCamera() : Camera::Main();
  const Vec3 world = targetTransform->Position();
  float focus = camera ? (camera->WorldToView() * Vec4(world.x, 0, 0, 0)).x : world.x;
  if (focus < GetMaxPosition())
    focus = GetMaxPosition();
  else if (focus > GetMinPosition())
    focus = GetMinPosition();
  return focus;
}

void FollowRigCamera::OnEnable() {
  if (!_targetPath && target) _targetPath = target->path;
  // Each enabling puts the cart straight at its home, override included, before the base lets
  // input through.
  if (target) target->position = GetPathOriginPosition(cameraTrackOriginPercentage());
  MetaCameraController::OnEnable();
}

}  // namespace quillmoor
