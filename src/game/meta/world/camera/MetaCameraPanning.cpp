/*
 * Turns finger movement into camera movement, brings the camera home afterwards and picks the
 * track's bounds for the screen. A drag is smoothed into a force, the force into a speed along the
 * track, and lifting the finger lets the last force coast. When the coast ends, the reset
 * controller is asked to glide home, usually after a delay; a new touch cancels both. Coasting and
 * gliding run as routines held by a handle, and stopping them goes through that handle. The camera
 * controller initializes all three helpers and owns the position they change.
 */
#include "game/meta/world/camera/MetaCameraPanning.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/MetaCameraController.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaCameraPanningController) {
  ENGINE_FIELDS(_inputMaxForce, _inputStrengthMultiplier, _inverseDirection, _inertiaTime,
                _maxSpeed, _minInertiaValue, _speedCurve);
}
ENGINE_DESCRIBE(MetaCameraResetController) {
  ENGINE_FIELDS(_resetDelay, _resetAverageSpeed, _maximumResetDuration, _panningAnimationCurve);
}
ENGINE_DESCRIBE(AspectRationConfiguration) { ENGINE_FIELDS(resolution, cameraPositions); }
ENGINE_DESCRIBE(MetaCameraScreenResolutionController) { ENGINE_FIELDS(_aspectRatioConfigurations); }

// Dragging.

void MetaCameraPanningController::Initialize(Ref<MetaCameraController> cameraController,
                                             Ref<MetaCameraResetController> resetController) {
  _cameraController = cameraController;
  _resetController = resetController;
  // A repeated call refreshes the references above but adds the handlers only once. Without an
  // input manager the flag stays false, so a later call can still subscribe.
  if (_subscribed || !BraskInputManager::IsInstanceValid()) return;
  const auto input = BraskInputManager::Instance();
  input->FingerDown.Add(this, &MetaCameraPanningController::OnFingerDown);
  input->FingerMove.Add(this, &MetaCameraPanningController::OnFingerMove);
  input->FingerUp.Add(this, &MetaCameraPanningController::OnFingerUp);
  _subscribed = true;
}

void MetaCameraPanningController::OnDestroy() {
  // The input manager may be gone before this component, and then there is nothing to remove the
  // handlers from.
  if (!_subscribed || !BraskInputManager::IsInstanceValid()) return;
  const auto input = BraskInputManager::Instance();
  input->FingerDown.Remove(this, &MetaCameraPanningController::OnFingerDown);
  input->FingerMove.Remove(this, &MetaCameraPanningController::OnFingerMove);
  input->FingerUp.Remove(this, &MetaCameraPanningController::OnFingerUp);
}

void MetaCameraPanningController::StopInertia() {
  _inertia.Stop();
  _inertia = nullptr;
}

void MetaCameraPanningController::OnFingerDown(const InputFingerEventArgs& args) {
  if (!isInputEnabled) return;
  // Both would otherwise go on moving the camera under the finger. Stopping the coast here also
  // skips EndInertia, so no reset is scheduled while the finger is down.
  if (_resetController) _resetController->StopResetProcess();
  StopInertia();
  _prevTouchPos = args.fingerEvent.Position;
  _currentInertia = 0;
  _firstPanningMove = true;
  _rollingAverageTracker.Clear();
}

void MetaCameraPanningController::OnFingerMove(const InputFingerEventArgs& args) {
  if (!isInputEnabled) return;
  const Vec2 position = args.fingerEvent.Position;
  if (_firstPanningMove) {
    // The first move only sets the reference point. Its sample is 0, so the distance between
    // touching down and the first move event does not make the camera jump.
    _prevTouchPos = position;
    _firstPanningMove = false;
  }
  float dx = position.x - _prevTouchPos.x;
  if (_inverseDirection) dx = -dx;
  _prevTouchPos = position;
  // Limited before averaging, so the mean stays within the maximum force too and one fast flick
  // cannot dominate it.
  const float sample = std::clamp(dx * _inputStrengthMultiplier, -_inputMaxForce, _inputMaxForce);
  _rollingAverageTracker.AddSample(sample);
  const float force = _rollingAverageTracker.GetMeanAverage();
  _currentInertia = force;
  ApplyForce(force);
}

void MetaCameraPanningController::OnFingerUp(const InputFingerEventArgs&) {
  _prevTouchPos = {};
  StopInertia();
  // A tap without movement comes through here as well: its force is 0, so with a positive minimum
  // the routine goes straight to EndInertia and schedules the reset.
  if (isInputEnabled) _inertia = StartRoutine(Inertia());
}

void MetaCameraPanningController::ApplyForce(float force) {
  if (!_cameraController || _inputMaxForce == 0) return;
  const float delta = _cameraController->pathDelta();
  if (delta == 0) return;
  // The curve sees only the strength, from 0 to 1, and the sign is put back afterwards. With a
  // maximum force of 10 and a maximum speed of 10, a force of -5 on a curve giving 0.5 at 0.5
  // makes -5 a second; on a track 20 long that is a quarter of it each second.
  const float speed =
      std::copysign(_speedCurve.Evaluate(std::abs(force) / _inputMaxForce) * _maxSpeed, force);
  const float next = _cameraController->currentPosition() + speed / delta * Time::DeltaTime();
  _cameraController->SetCurrentPosition(std::clamp(next, 0.f, 1.f));
}

Routine MetaCameraPanningController::Inertia() {
  // With the default fields both limits are 10, so a coast needs an average at full force.
  if (std::abs(_currentInertia) >= _minInertiaValue && _inputMaxForce != 0) {
    const float inertia = _currentInertia;
    // The stronger the force, the longer the coast: at the maximum it lasts _inertiaTime, at half
    // of that it lasts half as long.
    const float total = std::abs(inertia) * _inertiaTime / _inputMaxForce;
    // The decay follows seconds, not the share of the whole: the force falls by a fifth at most.
    for (float t = 0; t < total; t += Time::DeltaTime()) {
      ApplyForce(inertia * (1 - std::min(t, 1.f)));
      co_await NextFrame();
    }
  }
  EndInertia();
}

void MetaCameraPanningController::EndInertia() {
  _currentInertia = 0;
  if (autoResetEnabled && _resetController) _resetController->StartResetProcess(false);
}

// Gliding home.

void MetaCameraResetController::StartResetProcess(bool immediateReset,
                                                  OnComplete onCompleteCallback) {
  // A second request is ignored and its callback dropped, so callers who need theirs to run stop
  // the old reset first.
  if (isResetInProgress()) return;
  // A negative delay matches neither branch, which turns the delayed return off; immediate resets
  // still work.
  if (immediateReset || _resetDelay == 0)
    _reset = StartRoutine(ResetImmediate(std::move(onCompleteCallback)));
  else if (_resetDelay > 0)
    _reset = StartRoutine(ResetAfterTime(std::move(onCompleteCallback)));
}

void MetaCameraResetController::StopResetProcess() {
  _reset.Stop();
  _reset = nullptr;
}

bool MetaCameraResetController::isResetInProgress() const { return bool(_reset); }

Routine MetaCameraResetController::ResetAfterTime(OnComplete onCompleteCallback) {
  co_await Seconds(_resetDelay);
  // The goal is worked out only now, so a home changed during the wait is the one used.
  co_await Glide(std::move(onCompleteCallback));
}

Routine MetaCameraResetController::ResetImmediate(OnComplete onCompleteCallback) {
  co_await Glide(std::move(onCompleteCallback));
}

Routine MetaCameraResetController::Glide(OnComplete onCompleteCallback) {
  const auto camera = _cameraController;
  if (!camera) co_return;
  // The home is a share of the track; this puts it in the same units as currentPosition.
  const float goal = camera->GetPathOriginPosition(camera->cameraTrackOriginPercentage());
  const float start = camera->currentPosition();
  // From 0.9 to 0.5 at the default speed of 0.5 takes 0.8 seconds, which the default maximum cuts
  // to 0.5. A speed of 0 or less leaves the duration at 0, a jump, and a negative maximum means no
  // limit.
  float duration = 0;
  if (_resetAverageSpeed > 0)
    duration = std::abs(start - goal) / std::max(_resetAverageSpeed, 0.05f);
  if (_maximumResetDuration >= 0) duration = std::min(duration, _maximumResetDuration);
  // A duration of 0 never enters the loop, which also keeps t / duration from dividing by zero.
  for (float t = 0; duration > t; t += Time::DeltaTime()) {
    const float k = std::clamp(_panningAnimationCurve.Evaluate(t / duration), 0.f, 1.f);
    // Halfway between where the camera is and where the curve puts it, for a soft start.
    camera->SetCurrentPosition((camera->currentPosition() + start + (goal - start) * k) / 2);
    co_await NextFrame();
  }
  // The averaging above trails behind the curve, so the goal is set exactly at the end.
  camera->SetCurrentPosition(goal);
  // Reached only by a glide that was not stopped. The callback gets the planned duration, not the
  // measured time, and the reset counts as running while it is awaited.
  if (onCompleteCallback) co_await onCompleteCallback(duration);
}

// Bounds for the screen.

void MetaCameraScreenResolutionController::Initialize(Ref<MetaCameraController> cameraController) {
  _cameraController = cameraController;
  CalculateBoundaries();
}

void MetaCameraScreenResolutionController::CalculateBoundaries() {
  if (_aspectRatioConfigurations.empty() || !_cameraController) return;
  const auto controller = MetaGameController::Find();
  const auto camera =
      controller && controller->metagameCamera() ? controller->metagameCamera() : Camera::Main();
  // Without a camera the screen is taken to be 16:9.
  const float aspect = camera ? camera->Aspect() : 16.f / 9.f;
  // The nearest aspect ratio wins, and on a tie the earlier entry stays. For 1.78, an entry of
  // 1.33 is 0.45 away and one of 2.17 is 0.39 away, so the second is chosen.
  const AspectRationConfiguration* chosen = &_aspectRatioConfigurations.front();
  for (const auto& each : _aspectRatioConfigurations)
    if (std::abs(each.aspectRatio() - aspect) < std::abs(chosen->aspectRatio() - aspect))
      chosen = &each;
  // These calls do nothing on a camera that takes its ends from a path, as the base's setters are
  // empty.
  _cameraController->SetMinPosition(chosen->cameraPositions.x);
  _cameraController->SetMaxPosition(chosen->cameraPositions.y);
}

}  // namespace quillmoor
