#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// Walks a character, or any object, to a place over a time that grows with the distance. Scenes
/// bind its operations to timeline signals and buttons.
class NPCMoveCommand : public Component {
  ENGINE_TYPE(NPCMoveCommand, Component)

 public:
  void MoveToPosition(Vec3 position);
  void MoveToPosition(Ref<Transform> target);
  /// Takes the target's place, turn and scale at once.
  void MoveToPositionImmediate(Ref<Transform> target);

 private:
  Ref<Transform> Moved() const { return _targetTransform ? _targetTransform : transform; }

  Ref<Transform> _targetTransform;  ///< Leave empty to use self.
  float _npcSpeed = 10;             ///< Seconds per unit of distance.
  float _maxMoveDuration = 3;
  float _minMoveDuration = 0.5f;
  tween::Tween _currentAnimator;
};

}  // namespace quillmoor
