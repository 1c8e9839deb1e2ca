#include "game/meta/world/camera/MetaCameraPanning.h"

#include "engine/reflect/Describe.h"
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

void MetaCameraPanningController::Initialize(Ref<MetaCameraController> cameraController,
                                             Ref<MetaCameraResetController> resetController) {
  _cameraController = cameraController;
  _resetController = resetController;
  NotBuiltYet("rooms");
}
void MetaCameraPanningController::StopInertia() { _inertia.Stop(); }
bool MetaCameraPanningController::isCoasting() const { return bool(_inertia); }
void MetaCameraPanningController::OnDestroy() {}
void MetaCameraPanningController::OnFingerDown(const InputFingerEventArgs&) {}
void MetaCameraPanningController::OnFingerMove(const InputFingerEventArgs&) {}
void MetaCameraPanningController::OnFingerUp(const InputFingerEventArgs&) {}
void MetaCameraPanningController::ApplyForce(float) {}
Routine MetaCameraPanningController::Inertia() { co_return; }
void MetaCameraPanningController::EndInertia() {}

void MetaCameraResetController::StartResetProcess(bool, OnComplete) { NotBuiltYet("rooms"); }
void MetaCameraResetController::StopResetProcess() { _reset.Stop(); }
bool MetaCameraResetController::isResetInProgress() const { return bool(_reset); }
Routine MetaCameraResetController::ResetAfterTime(OnComplete) { co_return; }
Routine MetaCameraResetController::ResetImmediate(OnComplete) { co_return; }
Routine MetaCameraResetController::RunAfterTime(OnComplete) { co_return; }
Routine MetaCameraResetController::RunImmediate(OnComplete) { co_return; }

void MetaCameraScreenResolutionController::Initialize(Ref<MetaCameraController> cameraController) {
  _cameraController = cameraController;
  CalculateBoundaries();
}
void MetaCameraScreenResolutionController::CalculateBoundaries() { NotBuiltYet("rooms"); }

}  // namespace quillmoor
