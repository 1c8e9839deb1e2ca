/*
 * Sizes and places an object from the camera's view rectangle at a set distance. DoScale does this
 * at once and records the resulting scale, while a change of orientation starts a routine that
 * measures again one fixed step later. That routine multiplies the object's present scale by the
 * ratio of the new fit to the recorded one, then records the new fit.
 */
#include "game/common/components/ScaleToCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScaleToCamera) {
  ENGINE_FIELDS(myCamera, distanceFromCamera, scaleOnStart, scaleOnOrientation, moveToCenter,
                positionX, positionY, scaleObject, scaleByHeight, percentScaleAdded, normalPadding,
                differentPaddingOrientation, portraitPadding, landScapePadding);
  ENGINE_METHODS(DoScale);
}

void ScaleToCamera::Awake() {
  OrientationListener::OnOrientationChanged.Add(this, &ScaleToCamera::ChangeOrientation);
}

void ScaleToCamera::Start() {
  if (scaleOnStart) DoScale();
}

void ScaleToCamera::DoScale() {
  // A square screen counts as portrait.
  const bool isWide = Screen::Width() > Screen::Height();
  const float scale =
      PlaceInView(isWide ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
  if (!scaleObject) return;
  originalScale = scale;
  transform->SetLocalScale(Vec3(scale));
}

void ScaleToCamera::ChangeOrientation(ScreenOrientation newOrientation) {
  // Zero means that no scale has been recorded, and checkScale divides by the recorded one.
  if (originalScale != 0 && scaleOnOrientation && sceneObject->ActiveInHierarchy())
    StartRoutine(checkScale(newOrientation));
}

Routine ScaleToCamera::checkScale(ScreenOrientation newOrientation) {
  co_await FixedStep();
  // With a recorded scale of 4, a present scale of 6 and a new fit of 2, the object gets 6 / 4 * 2
  // = 3.
  const float currentScale = PlaceInView(newOrientation);
  if (!scaleObject) co_return;
  // A scale that others have applied stays in proportion.
  transform->SetLocalScale(Vec3(transform->LocalScale().x / originalScale * currentScale));
  originalScale = currentScale;
}

float ScaleToCamera::PlaceInView(ScreenOrientation orientation) {
  const Vec3 bottomLeftPoint = myCamera->ViewportToWorldPoint({0, 0, distanceFromCamera});
  const Vec3 view = myCamera->ViewportToWorldPoint({1, 1, distanceFromCamera}) - bottomLeftPoint;
  if (moveToCenter)
    transform->SetPosition(bottomLeftPoint +
                           view * Vec3(Clamp01(positionX), Clamp01(positionY), 0));
  const float orientedPadding =
      orientation == ScreenOrientation::LandscapeLeft ? landScapePadding : portraitPadding;
  const float padding = differentPaddingOrientation ? orientedPadding : normalPadding;
  // A view 10 units high with 0.1 added and a padding of 0.05 gives 10 * 1.05 = 10.5.
  return std::abs(scaleByHeight ? view.y : view.x) * (1 + percentScaleAdded - padding);
}

}  // namespace quillmoor
