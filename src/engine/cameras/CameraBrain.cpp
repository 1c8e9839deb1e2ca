/*
 * Puts the camera at the shot of the highest virtual camera, and blends when that choice changes.
 * Step does the work for both the frame and Cut, which first forgets the active camera so that
 * there is nothing to blend from.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<CameraBrain*> brains;

const FrameSystem kBrains(Phase::Late, "virtual cameras", &CameraBrain::StepAll, -10);

}  // namespace

ENGINE_DESCRIBE(CameraBrain) {
  ENGINE_FIELDS(blendSeconds, blendEase);
  ENGINE_METHODS(Cut);
}

void CameraBrain::OnEnable() { brains.push_back(this); }
void CameraBrain::OnDisable() { std::erase(brains, this); }

void CameraBrain::StepAll() {
  for (CameraBrain* brain : brains) brain->Step(Time::DeltaTime());
}

void CameraBrain::Cut() {
  _active = nullptr;
  Step(0);
}

void CameraBrain::Step(float seconds) {
  const Ref<VirtualCamera> highest = VirtualCamera::Highest();
  // A change in the middle of a blend starts the next one from the mixed shot last shown, so the
  // picture does not jump.
  if (highest != _active) {
    // There is nothing to blend from at first, or when the last shot went with its scene.
    _blendFrom = _active ? std::optional(_shown) : std::nullopt;
    _blendElapsed = 0;
    _active = highest;
  }
  _blendElapsed += seconds;
  // With blendSeconds at 0 this ends the blend at once, before the division below.
  if (!_active || _blendElapsed >= blendSeconds) _blendFrom.reset();
  if (!_active) return;

  _shown = _active->Frame();
  if (_blendFrom) {
    // The target is taken afresh each step, so the blend ends on a moving camera's present shot.
    _shown = _blendFrom->Towards(_shown, Evaluate(blendEase, _blendElapsed / blendSeconds));
  }
  transform->SetPosition(_shown.position);
  transform->SetRotation(_shown.rotation);
  if (const Ref<Camera> camera = GetComponent<Camera>()) {
    camera->fieldOfView = _shown.fieldOfView;
    camera->orthographicSize = _shown.orthographicSize;
  }
}

}  // namespace engine
