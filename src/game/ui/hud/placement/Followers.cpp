/*
 * Small components that place or turn their object relative to something else.
 * FollowTargetTransform, LookAtTraslationDirection and RotateFollowingFill work every frame, the
 * first in LateUpdate so that it sees the moves made in Update. AnchorToAScreenCorner and
 * SendHelperTransformToSpecificParent act once, in Start.
 */
#include "game/ui/hud/placement/Followers.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {

ENGINE_DESCRIBE(FollowTargetTransform) {
  ENGINE_FIELDS(toFollowTransform, offset, isInmuneToRotations);
}

void FollowTargetTransform::Awake() {
  if (toFollowTransform) ManualInitComponent(toFollowTransform);
  _rotation = transform->Rotation();
}

void FollowTargetTransform::ManualInitComponent(Ref<Transform> target) {
  toFollowTransform = target;
  _distance = transform->Position() - target->Position();
}

void FollowTargetTransform::LateUpdate() {
  // No distance means no target was given yet, so neither position nor rotation is touched.
  if (!_distance) return;
  // With the object at x 3 and the target at 1 the distance is 2; when the target moves to 5, the
  // object goes to 7 plus offset.
  if (toFollowTransform)
    transform->SetPosition(toFollowTransform->Position() + *_distance + offset);
  if (isInmuneToRotations) transform->SetRotation(_rotation);
}

ENGINE_DESCRIBE(LookAtTraslationDirection) { ENGINE_FIELDS(worldUp); }

void LookAtTraslationDirection::Update() {
  const Vec3 direction = Normalized(transform->Position() - previousPosition);
  if (direction != kZero) transform->LookAt(transform->Position() + direction, worldUp);
}

ENGINE_DESCRIBE(RotateFollowingFill) { ENGINE_FIELDS(fillImage); }

void RotateFollowingFill::Update() {
  // A fill of 0.25 gives -90 degrees about z; x and y are kept.
  if (fillImage)
    transform->SetLocalEulerAngles(
        {Vec2(transform->LocalEulerAngles()), fillImage->fillAmount * -360});
}

ENGINE_DESCRIBE(AnchorToAScreenCorner) { ENGINE_FIELDS(cornerReference, cornerToAnchorTo); }

void AnchorToAScreenCorner::Start() {
  // In the order of Corner, whose value is the index; the two must change together.
  constexpr Vec3 kCorners[] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
  const Ref<Match3Manager> match3 = Match3Manager::Instance();
  const Vec3 corner =
      match3->gameCamera->ViewportToWorldPoint(kCorners[static_cast<int>(cornerToAnchorTo)]);
  // A corner at x 10, the object at 3 and the reference at 1 give 12.
  const Vec2 place = corner + transform->Position() - cornerReference->Position();
  transform->SetPosition({place, match3->ActiveBoard()->transform->Position().z});
}

ENGINE_DESCRIBE(SendHelperTransformToSpecificParent) { ENGINE_FIELDS(futureFatherName); }

void SendHelperTransformToSpecificParent::Start() {
  const Ref<SceneObject> parent = SceneObject::Find(futureFatherName);
  if (!parent) return;
  transform->SetParent(parent->transform);
  transform->SetLocalPosition(kZero);
}

}  // namespace quillmoor
