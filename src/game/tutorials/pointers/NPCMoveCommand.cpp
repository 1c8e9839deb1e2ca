/*
 * Moves a transform to a place, either with a tween whose length follows the distance or at once.
 * Only one tween is tracked, and a new move replaces it.
 */
#include "game/tutorials/pointers/NPCMoveCommand.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(NPCMoveCommand) {
  ENGINE_FIELDS(_targetTransform, _npcSpeed, _maxMoveDuration, _minMoveDuration);
  // The cast picks the Transform overload, as the name alone would be ambiguous.
  type.Method("MoveToPosition",
              static_cast<void (NPCMoveCommand::*)(Ref<Transform>)>(&Self::MoveToPosition));
  ENGINE_METHODS(MoveToPositionImmediate);
}

void NPCMoveCommand::MoveToPosition(Vec3 position) {
  const Ref<Transform> moved = Moved();
  // With the default values, 0.1 units take 1 second, 0.01 units are raised to 0.5 and 1 unit is
  // cut to 3. The minimum must not exceed the maximum, as std::clamp requires.
  const float seconds = std::clamp(Distance(moved->Position(), position) * _npcSpeed,
                                   _minMoveDuration, _maxMoveDuration);
  if (_currentAnimator.IsActive()) _currentAnimator.Kill();  // Stopped where it is.
  _currentAnimator =
      tween::Move(moved, position, seconds).OnComplete(this, [this] { _currentAnimator = {}; });
}

void NPCMoveCommand::MoveToPosition(Ref<Transform> target) {
  // The position is read once, so a target that moves later is not followed.
  if (target) MoveToPosition(target->Position());
}

void NPCMoveCommand::MoveToPositionImmediate(Ref<Transform> target) {
  if (!target) return;
  const Ref<Transform> moved = Moved();
  moved->SetPosition(target->Position());
  moved->SetRotation(target->Rotation());
  moved->SetLocalScale(target->LocalScale());
}

}  // namespace quillmoor
