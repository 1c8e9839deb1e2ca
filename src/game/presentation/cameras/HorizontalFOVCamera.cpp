/*
 * Fits the camera on the same object to the screen's shape and orientation. Awake captures the
 * authored pose and lens, and each later pass works from those captured values rather than the
 * current ones, so repeated passes do not compound. UpdateCameraFOV first places the object, then
 * sets the viewport, then the lens, choosing portrait or landscape settings afresh in each step.
 * Awake runs it only when the current orientation is not deactivated, and Start subscribes it to
 * orientation changes.
 */
#include "game/presentation/cameras/HorizontalFOVCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "game/ui/windows/widgets/ScreenUtilities.h"

namespace quillmoor {
namespace {

// Caps the aspect handed to SetViewport and SetLens: a screen of 2.0 counts there as 1.6.
constexpr float kWidestAspect = 1.6f;
constexpr Rect kWholeScreen{0, 0, 1, 1};

bool IsPortrait() { return Screen::Width() < Screen::Height(); }

}  // namespace

ENGINE_DESCRIBE(HorizontalFOVCamera) {
  ENGINE_FIELDS(deactivateOnPortrait, deactivateOnLandscape, keepFOVLandscape, keepFOVPortrait,
                overrideFOVLandscape, overrideFOVPortrait, specificTransformLandscape,
                specificTransformPortrait, posOffsetLandscape, posOffsetPortrait,
                scalePercentLandscape, scalePercentPortrait, referenceAspectRatio,
                landscapeNormalizedViewPort, portraitNormalizedViewPort);
  type.Requires<Camera>();
}

void HorizontalFOVCamera::Awake() {
  _camera = GetComponent<Camera>();
  initialOrtoSize = _camera->orthographicSize;
  initialFOV = _camera->fieldOfView;
  initialPos = transform->LocalPosition();
  initialRotation = transform->LocalRotation();
  initialScale = transform->LocalScale();
  if (!IsDeactivated()) UpdateCameraFOV();
}

void HorizontalFOVCamera::Start() {
  OrientationListener::OnOrientationChanged.Add(this, &HorizontalFOVCamera::UpdateCameraFOV);
}

void HorizontalFOVCamera::UpdateCameraFOV() {
  const float aspect = std::min(Screen::Aspect(), kWidestAspect);
  Place();
  SetViewport(aspect);
  SetLens(aspect);
}

bool HorizontalFOVCamera::IsDeactivated() const {
  return IsPortrait() ? deactivateOnPortrait : deactivateOnLandscape;
}

void HorizontalFOVCamera::Place() {
  // A specific transform takes precedence over the offset. Its position and rotation are applied
  // in world space, its scale locally.
  if (const auto place = IsPortrait() ? specificTransformPortrait : specificTransformLandscape) {
    transform->SetPosition(place->Position());
    transform->SetRotation(place->Rotation());
    transform->SetLocalScale(place->LocalScale());
    return;
  }
  // Starting from the captured local pose also undoes a specific transform used in the other
  // orientation.
  transform->SetLocalPosition(initialPos + (IsPortrait() ? posOffsetPortrait : posOffsetLandscape));
  transform->SetLocalRotation(initialRotation);
  transform->SetLocalScale(initialScale);
}

void HorizontalFOVCamera::SetViewport(float aspect) {
  Rect viewport = IsPortrait() ? portraitNormalizedViewPort : landscapeNormalizedViewPort;
  if (viewport == kWholeScreen) return;
  // With a reference of 4/3 and an aspect of 1.6, a width of 0.5 becomes 0.6.
  if (!IsPortrait()) viewport.width *= aspect / referenceAspectRatio;
  _camera->rect = viewport;
}

void HorizontalFOVCamera::SetLens(float aspect) {
  const float scale = IsPortrait() ? scalePercentPortrait : scalePercentLandscape;
  if (_camera->orthographic) {
    // Visible width is height times aspect, so dividing by the aspect holds the width: size 5 at
    // 4/3 becomes about 4.17 at 1.6.
    const float factor = IsDeactivated() ? 1 : referenceAspectRatio / aspect * scale;
    _camera->orthographicSize = initialOrtoSize * factor;
  } else if (IsDeactivated() || Approximately(referenceAspectRatio, aspect)) {
    _camera->fieldOfView = InitialFOV();
  } else {
    _camera->fieldOfView = GetNewFOV(InitialFOV()) * scale;
  }
}

float HorizontalFOVCamera::GetNewFOV(float old) const {
  if (IsPortrait() ? keepFOVPortrait : keepFOVLandscape) return old;
  // The tangent gives half the height at unit distance, and the reference ratio turns it into half
  // the width. For 60 degrees at 4/3 that is about 0.77; on a 1.6 screen the result is about 51.4
  // degrees.
  const float halfWidth = referenceAspectRatio * std::tan(old / 2 * kDegToRad);
  return 2 * std::atan(halfWidth / Screen::Aspect()) * kRadToDeg;
}

float HorizontalFOVCamera::InitialFOV() const {
  const float overridden = IsPortrait() ? overrideFOVPortrait : overrideFOVLandscape;
  // Zero means no override, so the captured angle is used.
  return overridden != 0 ? overridden : initialFOV;
}

}  // namespace quillmoor
