#pragma once

#include "game/startup/states/FSMState.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"

namespace quillmoor {

class TerrainMoverController;

/// A place of the running character in the scene, and its head's tilt.
struct RunningState {
  ENGINE_STRUCT(RunningState)

  float position = 0;  ///< 0 at the left corner, 1 at the right.
  float depth = 0;     ///< 0 at the front corner, 1 at the back.
  Vec2 tilt{};         ///< x, and z in the second component.
};

/// The character that runs in place while the terrain scrolls: it shows how the level goes, at
/// ease while moves remain, dropping back and worried as they run out, and in its win place at the
/// end; it bounces now and then, dodges the big rocks and cheers at pieces reaching the first goal.
class ActorRunnerController : public AbstractIdleActorController {
  ENGINE_TYPE(ActorRunnerController, AbstractIdleActorController)

 public:
  /// A logical state of the runner (out, idle, hard time, win); what it does on entry and exit is
  /// its owner's.
  class RunnerLogicState : public FSMState {
    ENGINE_TYPE(RunnerLogicState, FSMState)

   public:
    using Step = void (ActorRunnerController::*)();
    RunnerLogicState() = default;
    RunnerLogicState(Step enter, Step exit) : _enter(enter), _exit(exit) {}
    void Init() override;
    void Enter(const ValueMap& parameters) override;
    void Exit(Shared<FSMState> nextState) override;

   private:
    Ref<ActorRunnerController> _owner;
    Step _enter = nullptr, _exit = nullptr;
  };

  Ref<Transform> myTransform;
  Ref<Transform> leftCorner, rightCorner, frontCorner, backCorner;
  float positionValue = 0;
  float depthValue = 0;
  Vec2 tilt{};
  bool autoBounces = true;
  Vec2 bounceFrequency{2, 5};
  RunningState animOutState, animIdleState, animHardTimeState, animWinState;
  bool doZigZag = true;
  Vec2 zigZagWaitTime{4, 8}, zigZagTime{1, 2}, zigZagDepth{0.3f, 0.6f};
  float tiltByDepthChangeMultiplier = 1.5f;
  std::string bounceAnimEvent = "Bounce";
  std::string bounceAltAnimEvent = "Bounce Variation";
  std::string happyAnimEvent;
  std::string worriedAnimEvent;
  std::string happyVariations = "Match Variation";
  std::string xTiltAnimParam = "xTilt";
  std::string zTiltAnimParam = "zTilt";
  RunningState currentAnimState;
  RunningState clonedAnimState;
  int targetScore = 0;
  std::vector<float> scoreMilestones;
  int bounceCounter = 0;
  Ref<FSM> fsm;  ///< "Runner FSM".
  Shared<RunnerLogicState> outState, idleState, hardTimeState, winState;

  void InitComponent() override;
  void Handle_OnWinGame() override;

  void ChangeStateToOut(const ValueMap& parameters = {});
  void ChangeStateToIdle(const ValueMap& parameters = {});
  void ChangeStateToHardTime(const ValueMap& parameters = {});
  void ChangeStateToWin(const ValueMap& parameters = {});
  void ChangeCurrentAnimState(const RunningState& state);
  static RunningState CloneRunningState(const RunningState& state) { return state; }
  void ApplyAnimationState(const RunningState& state);
  void TiltFromDepthVariation(RunningState& state);
  void BlendToAnimationState(RunningState& state, float deltaTime);
  void ApplyParams();
  void DoBounce();
  void DoLookAtCameraHappy();
  void DoLookAtCameraWorried();
  void InvokeRepeatingLookAtCamera();
  void CancelInvokeRepeatingLookAtCamera();
  void StartZigZag();
  void StopZigZag();
  void ProgressiveHardTime(int remainingMoves);
  Ref<TerrainMoverController> RunningController();
  void HandleOnDirectionalDestroyed(Ref<AbstractTile> tile);
  void HandleOnBombDestroyed(Ref<AbstractTile> tile);
  void ScoreSystem_OnScoreUpdated(int score);

  bool IsIn(const Shared<RunnerLogicState>& state) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void EnterOut();
  void EnterIdle();
  void EnterHardTime();
  void EnterWin();
  void HandleOnStableBoard();
  void HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> sender,
                                     const ObjectiveTileIdentity& tile);
  Routine StartWhenBoardIsReady();
  Routine DoZigZag();
  Routine LookWorried();
  Routine BounceLater(float seconds);
  float Between(Vec2 range);

  RoutineHandle zigzagRoutine, _worried, _bounce;
  Ref<TerrainMoverController> _runningController;
  bool _subscribed = false;
};

}  // namespace quillmoor
