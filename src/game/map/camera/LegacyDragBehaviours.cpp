/*
 * Moves a camera or turns a map from a finger's vertical drag, then lets it glide or spring back.
 * The finger handlers pass each move to Drag as a fraction of the screen's height, and Drag limits
 * it near the bounds and applies it. While no finger is down, Update calls Release, which takes
 * the frame's step from Glide. The running total and the inertia link the two phases, so a step
 * has to reach both the total and the transform.
 */
#include "game/map/camera/LegacyDragBehaviours.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/window/Screen.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(LegacyDragBehaviour) {}
ENGINE_DESCRIBE(MoveCameraBehaviour) {
  ENGINE_FIELDS(cameraTransform, isTranslation, isRotation, inverseTranslation, inverseRotation,
                T_Axis, R_Axis, T_sensibility, T_sensibilityBorders, T_springBackSpeed,
                T_inertiaDamp, T_MinDistance, T_maxDistance, R_sensibility, R_sensibilityBorders,
                R_springBackSpeed, R_inertiaDamp, R_MinDistance, R_maxDistance);
}
ENGINE_DESCRIBE(LegacyAxisDragBehaviour) {
  ENGINE_FIELDS(sensibility, springBackSpeed, inertiaDamp, minY, maxY);
}
ENGINE_DESCRIBE(MoveCameraBehaviour_old) { ENGINE_FIELDS(cameraTransform, sensibilityBorders); }
ENGINE_DESCRIBE(TurnMapBehaviour) { ENGINE_FIELDS(mapTransform); }

// --- The finger ---

void LegacyDragBehaviour::Subscribe(bool subscribe) {
  if (!subscribe) {
    if (!BraskInputManager::IsInstanceValid()) return;
    const Ref<BraskInputManager> input = BraskInputManager::Instance();
    RemoveAll(this, input->FingerDown, input->FingerMove, input->FingerUp);
    return;
  }
  const Ref<BraskInputManager> input = BraskInputManager::Instance();
  input->FingerDown.Add(this, &LegacyDragBehaviour::OnFingerDown);
  input->FingerMove.Add(this, &LegacyDragBehaviour::OnFingerMove);
  input->FingerUp.Add(this, &LegacyDragBehaviour::OnFingerUp);
}

void LegacyDragBehaviour::OnFingerDown(const InputFingerEventArgs&) {
  touching = true;
  // Zero stands for no position yet, so the first move only records the finger's place and nothing
  // jumps from where the last touch ended.
  lastPosition = kZero;
}

void LegacyDragBehaviour::OnFingerMove(const InputFingerEventArgs& args) {
  const Vec2 position = args.fingerEvent.Position;
  // A finger going from y 900 to 720 on a screen 1800 high gives 0.1, so the drag does not depend
  // on the resolution.
  if (lastPosition != Vec2(kZero)) Drag((lastPosition.y - position.y) / float(Screen::Height()));
  lastPosition = position;
}

void LegacyDragBehaviour::OnFingerUp(const InputFingerEventArgs& args) {
  lastPosition = args.fingerEvent.Position;
  touching = false;
}

void LegacyDragBehaviour::Update() {
  if (!touching) Release(Time::DeltaTime());
}

float LegacyDragBehaviour::Step(float total, float delta, float sensibility, float borders,
                                float min, float max) {
  const float step = delta * sensibility;
  // With total 99, max 100, delta 0.1, sensibility 25 and borders 1.25, the full step of 2.5 would
  // pass the bound, so 0.125 is used instead. Further out it shrinks: at total 104 it is 0.125 /
  // 4.125, about 0.03. The limit of 1 matters within a unit of the bound, where the division would
  // enlarge the step.
  if (total + step >= max)
    return delta * borders * std::min(1.f, 1 / std::abs(total + delta * borders - max));
  if (total + step <= min)
    return delta * borders * std::min(1.f, 1 / std::abs(total - delta * borders - min));
  return step;
}

float LegacyDragBehaviour::Glide(float total, float& inertia, float sensibility, float springBack,
                                 float inertiaDamp, float min, float max, float dt) {
  // With total 105, max 100, sensibility 25, springBack 1 and dt 0.02, the pull is 25 * (1/30 - 1)
  // * 0.02, about -0.48. Inertia is cleared so that the old glide does not resume once the total
  // is back inside.
  if (total > max) {
    inertia = 0;
    return sensibility * (std::min(1.f, 1 / std::abs(total + sensibility - max)) - 1) * dt *
           springBack;
  }
  if (total < min) {
    inertia = 0;
    return sensibility * (1 - std::min(1.f, 1 / std::abs(total - sensibility - min))) * dt *
           springBack;
  }
  // The clamp stops inertia at zero instead of letting a long frame reverse it: inertiaDamp 100
  // and dt 0.02 give 2, cut to 1, which ends the glide at once.
  inertia += (0 - inertia) * Clamp(dt * inertiaDamp, 0, 1);
  return dt * inertia * sensibility;
}

// --- Moving or turning a camera ---

Vec3 MoveCameraBehaviour::Direction(Axis axis) {
  switch (axis) {
    case Axis::X:
      return kRight;
    case Axis::Y:
      return kUp;
    case Axis::Z:
      break;
  }
  return kForward;
}

void MoveCameraBehaviour::Awake() {
  if (!cameraTransform) return;
  const Vec3 start = cameraTransform->Position();
  const float coordinate = T_Axis == Axis::X ? start.x : T_Axis == Axis::Y ? start.y : start.z;
  // The translation bounds come in as offsets from the start and become coordinates here: a start
  // at 30 turns -100 and 100 into -70 and 130. A second run would shift them again. The rotation
  // bounds stay offsets.
  T_MinDistance += coordinate;
  T_maxDistance += coordinate;
  T_CurrentDistance = coordinate;
}

void MoveCameraBehaviour::Apply(float translation, float rotation) {
  if (!cameraTransform) {
    CrashlyticsController::SendBreadCrum("Camera Transform is null");
    return;
  }
  if (isTranslation && translation != 0) {
    // The total and the camera move by the same amount, which keeps the bounds true to the
    // camera's place.
    T_CurrentDistance += translation;
    cameraTransform->SetPosition(cameraTransform->Position() + Direction(T_Axis) * translation);
  }
  if (isRotation && rotation != 0) {
    R_CurrentDistance += rotation;
    cameraTransform->SetEulerAngles(cameraTransform->EulerAngles() + Direction(R_Axis) * rotation);
  }
}

void MoveCameraBehaviour::Drag(float delta) {
  if (!IsEnabled()) return;
  const float t = (inverseTranslation ? -delta : delta);
  const float r = (inverseRotation ? -delta : delta);
  const float translation =
      Step(T_CurrentDistance, t, T_sensibility, T_sensibilityBorders, T_MinDistance, T_maxDistance);
  const float rotation =
      Step(R_CurrentDistance, r, R_sensibility, R_sensibilityBorders, R_MinDistance, R_maxDistance);
  // A zero step keeps the inertia of the last real move for Release to use.
  if (translation != 0) T_inertia = translation;
  if (rotation != 0) R_inertia = rotation;
  Apply(translation, rotation);
}

void MoveCameraBehaviour::Release(float dt) {
  const float translation = Glide(T_CurrentDistance, T_inertia, T_sensibility, T_springBackSpeed,
                                  T_inertiaDamp, T_MinDistance, T_maxDistance, dt);
  const float rotation = Glide(R_CurrentDistance, R_inertia, R_sensibility, R_springBackSpeed,
                               R_inertiaDamp, R_MinDistance, R_maxDistance, dt);
  Apply(translation, rotation);
}

// The total is kept here and in Release, so an Apply must move its transform and leave totalY
// alone.
void LegacyAxisDragBehaviour::DragBy(float step) {
  if (step != 0) inertia = step;
  totalY += step;
  Apply(step);
}

void LegacyAxisDragBehaviour::Release(float dt) {
  const float step =
      Glide(totalY, inertia, sensibility, springBackSpeed, inertiaDamp, minY, maxY, dt);
  totalY += step;
  Apply(step);
}

void MoveCameraBehaviour_old::Drag(float delta) {
  DragBy(Step(totalY, delta, sensibility, sensibilityBorders, minY, maxY));
}

void MoveCameraBehaviour_old::Apply(float step) {
  if (cameraTransform) cameraTransform->Translate({0, 0, step});
}

// The map turns by the finger's travel itself; past a bound the same step is slowed.
void TurnMapBehaviour::Drag(float delta) {
  float step = delta * sensibility;
  // With maxY 100, totalY 104 and a step of 0.05, the factor is 1 / 4.05 and the step about 0.012.
  // Within one unit of the bound the step keeps its full size.
  if (totalY + step >= maxY) {
    step *= std::min(1.f, 1 / std::abs(totalY + step - maxY));
  } else if (totalY + step <= minY) {
    step *= std::min(1.f, 1 / std::abs(totalY - step - minY));
  }
  DragBy(step);
}

void TurnMapBehaviour::Apply(float step) {
  if (mapTransform) mapTransform->Rotate({0, 0, step});
}

}  // namespace quillmoor
