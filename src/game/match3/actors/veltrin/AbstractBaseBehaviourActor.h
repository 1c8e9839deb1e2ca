#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractCharacterSerializer;
class VeltrinBaseBehaviour;

/// One step of a composed behaviour's act. The behaviour calls `DoAction` and waits, frame by
/// frame, until the step calls `FinishAction`.
class AbstractBaseBehaviourActor : public Component {
  ENGINE_TYPE(AbstractBaseBehaviourActor, Component)

 public:
  static inline Event<Ref<AbstractBaseBehaviourActor>, Ref<Match3BoardPiece>> OnThrowFakeTile;
  static inline Event<Ref<AbstractBaseBehaviourActor>, Ref<Transform>> OnThrowGraphic;

  bool waitForStableBoardToStart = false;
  bool isDoingAction = false;
  Ref<VeltrinBaseBehaviour> baseBehaviour;

  virtual void InitComponent(Shared<AbstractCharacterSerializer> record, int boardNumber);
  virtual void DoAction();
  virtual void FinishAction();

  void RaiseThrowFakeTile(Ref<Match3BoardPiece> piece);
  void RaiseThrowGraphic(Ref<Transform> graphic);

 protected:
  void Awake() override;
  void OnDestroy() override;

  /// Begins the step's act, which is done when `act` calls `FinishAction`.
  void StartAct(Routine act);
  /// Until the board rests, when the step asks for it.
  Routine WaitForStableBoardIfNeeded();
  static bool IsBoardStable();
};

/// A board change that a composed behaviour's actors ask for. As it goes it is taken off every
/// request of the behaviour's that it may have answered.
class AbstractBaseBehaviourHelper : public Component {
  ENGINE_TYPE(AbstractBaseBehaviourHelper, Component)

 public:
  Ref<VeltrinBaseBehaviour> baseBehaviour;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace quillmoor
