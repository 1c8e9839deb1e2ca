#pragma once

#include "game/Game.h"

namespace quillmoor {

class BaseLayout;
class FSMState;

/// Moves a camera on from one reference position to the next, as a level moves between its boards.
class LayoutCamera : public Component {
  ENGINE_TYPE(LayoutCamera, Component)

 public:
  static inline Event<> OnCameraEndedMoving;

  Ref<Transform> movingTransform;  ///< Its own, unless set.
  float movementSpeed = 1;         ///< Units a second.
  std::vector<Ref<Transform>> positionReferences;
  int currentPosition = 0;
  Ref<BaseLayout> myBaseLayout;

  void Initialize(Ref<BaseLayout> baseLayout) { myBaseLayout = baseLayout; }
  /// Does nothing at the last reference.
  void MoveToNextPosition();
  Vec3 GetCurrentTargetPosition() const;
  /// The squared distance.
  float GetCurrentDiffToTargetPosition() const;
  void ChangeStateToMoving(const ValueMap& parameters = {});
  void ChangeStateToIdle(const ValueMap& parameters = {});

 protected:
  void Awake() override;

 private:
  Ref<FSM> fsm;
  Shared<FSMState> idleState, movingToNextStepState;
};

}  // namespace quillmoor
