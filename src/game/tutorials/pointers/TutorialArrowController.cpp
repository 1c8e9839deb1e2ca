/*
 * Puts arrows on the scrim beside a control and removes them together. AddTutorialArrow picks an
 * edge point and a turn from the wanted direction, then carries the point from the control's
 * parent space through the screen into the scrim camera's world. Each arrow is kept in a list
 * until RemoveAllTutorialArrows empties it.
 */
#include "game/tutorials/pointers/TutorialArrowController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/scrim/ScrimSystem.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialArrow) { ENGINE_FIELDS(_image, _direction, _arrowTargetPos); }
ENGINE_DESCRIBE(TutorialArrowConfigurationData) {
  ENGINE_FIELDS(arrowDirection, arrowPositionOffset);
}
ENGINE_DESCRIBE(TutorialArrowController) { ENGINE_FIELDS(_arrowPrefab); }

void TutorialArrowController::AddTutorialArrow(Ref<RectTransform> arrowReceiver,
                                               Ref<ScrimSystem> scrimSystem,
                                               const TutorialArrowConfigurationData* data) {
  if (!arrowReceiver || !scrimSystem || !_arrowPrefab) return;
  _arrowReceiver = arrowReceiver;
  _scrimSystem = scrimSystem;
  const Ref<TutorialArrow> arrow = Instantiate(_arrowPrefab);
  scrimSystem->AddObjectToScrim(arrow->transform);
  _arrowInstances.push_back(arrow);

  // Scaled by the control's own scale, because the offset is added to its local position and so
  // must be in its parent's units.
  const Vec2 size = arrowReceiver->Size() * Vec2(arrowReceiver->LocalScale());
  const Vec2 pivot = arrowReceiver->Pivot();
  // Measured from the pivot to the middle of the right edge: a 200 by 100 control with pivot (0,
  // 0) gives (200, 50), and with a centred pivot (100, 0).
  Vec3 offset{size.x * (1 - pivot.x), size.y * (0.5f - pivot.y), 0};
  float degrees = 0;
  if (data) {
    switch (data->arrowDirection) {
      case TutorialArrow::Direction::Down:
        // The art points left, so a quarter turn makes it point down, and it stands at the top
        // edge: (0, 50) for a centred 200 by 100 control.
        degrees = 90;
        offset = {size.x * (0.5f - pivot.x), size.y * (1 - pivot.y), 0};
        break;
      case TutorialArrow::Direction::Right:
        degrees = 180;
        offset = {size.x * (pivot.x - 1), size.y * (0.5f - pivot.y), 0};
        break;
      case TutorialArrow::Direction::Up:
        degrees = -90;
        offset = {size.x * (0.5f - pivot.x), size.y * (pivot.y - 1), 0};
        break;
      default:
        // Left needs no turn and keeps the right-edge offset set above.
        break;
    }
    // Added after the switch, since the cases assign the offset and would overwrite the nudge.
    offset += data->arrowPositionOffset;
    arrow->SetDirection(data->arrowDirection);
  }
  arrow->transform->SetLocalRotation(Euler(0, 0, degrees));

  // Where the receiver's camera shows that point, the scrim's camera shows the arrow.
  const Ref<Transform> parent = arrowReceiver->Parent();
  const Vec3 local = arrowReceiver->LocalPosition() + offset;
  // Without a parent, the local position already is the world position.
  const Vec3 world = parent ? parent->TransformPoint(local) : local;
  const Ref<Canvas> home = Canvas::RootOf(*arrowReceiver);
  const Vec2 screen = RectTransform::WorldToScreenPoint(home ? home->GetCamera() : nullptr, world);
  arrow->transform->SetLocalScale(Vec3(1));
  if (const Ref<Camera> scrim = scrimSystem->scrimCamera()) {
    const Vec3 placed = scrim->ScreenToWorldPoint(Vec3(screen, 0));
    // Only x and y come from the screen point; the arrow keeps its own depth.
    arrow->transform->SetPosition({placed.x, placed.y, arrow->transform->Position().z});
  }
}

void TutorialArrowController::RemoveAllTutorialArrows(Ref<ScrimSystem> scrimSystem) {
  // The list is emptied first, so a second call finds nothing to remove; entries already gone are
  // skipped.
  for (const Ref<TutorialArrow>& arrow : std::exchange(_arrowInstances, {})) {
    if (!arrow) continue;
    // Taken off the scrim while the arrow still exists. Without a scrim the arrow is destroyed all
    // the same.
    if (scrimSystem) scrimSystem->ReturnObjectFromScrim(arrow->transform);
    Destroy(arrow->sceneObject);
  }
}

}  // namespace quillmoor
