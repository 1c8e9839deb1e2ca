#pragma once

#include "game/startup/states/FSMState.h"

namespace quillmoor {

class DropTile;

/// The score a level needs to move on to a step.
struct LevelStepCondition {
  ENGINE_STRUCT(LevelStepCondition)

  int score = 0;
};

/// Where the view stands for a step, and the rows and columns that may be played meanwhile (both
/// ends included).
struct LevelStep {
  ENGINE_STRUCT(LevelStep)

  Ref<Transform> positionReference;
  LevelStepCondition levelStepCondition;
  int minMatcheableRow = 0, maxMatcheableRow = 0;
  int minMatcheableCol = 0, maxMatcheableCol = 0;
};

/// A board larger than the screen, played a window at a time: pieces outside the window cannot be
/// matched, swapped or aimed at.
class MegaBoardLevel : public Component {
  ENGINE_TYPE(MegaBoardLevel, Component)

 public:
  /// Lets the player swap again, and looks for a stable board.
  class IdleState : public FSMState {
    ENGINE_TYPE(IdleState, FSMState)

   public:
    void Enter(const ValueMap& parameters) override;
  };

  std::vector<LevelStep> levelSteps;
  std::vector<Ref<DropTile>> dropTiles;
  /// What travels between the steps; the board's camera when the template names none.
  Ref<Transform> movingObject;
  /// The frame in which the steps' places are given: it is put where the moving object stands when
  /// the level starts, so that the places are offsets from there.
  Ref<Transform> viewFrame;
  float movementSpeed = 1;  ///< Units a second.
  Shared<IdleState> idleState = MakeShared<IdleState>();
  Ref<FSM> fsm;

  /// Every drop tile of the scene, kept in `dropTiles`.
  const std::vector<Ref<DropTile>>& DropTiles();
  /// Pieces inside the window, bounds clamped to the board, are played; the others are not.
  void DisableTilesInRange(int minRow, int maxRow, int minCol, int maxCol);
  /// Calls `onDone` once the board is stable, looking once a frame from the first.
  Routine WaitForStableBoardCoroutine(Action<> onDone);
  void ChangeStateToIdle(const ValueMap& parameters = {});

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void HandleOnTileMovingChanged(Ref<AbstractTile>) {}

  void PlaceViewFrame();
  /// The screen's layout centres the board on the view as it stands: the steps' places are measured
  /// from there again.
  virtual void HandleOnLayoutReinitialized() { PlaceViewFrame(); }
  Ref<AbstractTile> tempTile;
  bool isInRange = false;
};

/// A mega board that moves on from step to step as the score reaches each step's.
class StepsMegaBoardLevel : public MegaBoardLevel {
  ENGINE_TYPE(StepsMegaBoardLevel, MegaBoardLevel)

 public:
  /// Takes the swaps away and carries the moving object to the current step.
  class MovingToNextStepState : public FSMState {
    ENGINE_TYPE(MovingToNextStepState, FSMState)

   public:
    void Enter(const ValueMap& parameters) override;
    void Update() override;
  };

  int currentStepIndex = -1;
  /// Told the step under way (int "Step"), for what the board shows of the stretches not in play.
  Ref<Animator> stepAnimator;
  Shared<MovingToNextStepState> movingToNextStepState = MakeShared<MovingToNextStepState>();

  /// Goes to the next step, if there is one.
  bool MoveToNextStep();
  /// Moves on when the score has reached the next step's.
  void CheckScore();
  void ChangeStateToMoving(const ValueMap& parameters = {});
  LevelStep* CurrentStep();
  /// Brings the moving object toward the current step by the frame's share of the way, never
  /// past it; true once it is there.
  bool StepTowardsTarget(float deltaTime);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void HandleOnTileMovingChanged(Ref<AbstractTile> tile) override;
  void HandleOnLayoutReinitialized() override;

 private:
  void HandleOnScoreUpdated();
  void ApplyCurrentWindow();
};

}  // namespace quillmoor
