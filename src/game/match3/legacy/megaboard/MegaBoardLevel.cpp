/*
 * Moves the view across a big board step by step. The base keeps a state machine, finds the object
 * to move and marks tiles outside a window as out of camera and not to be targeted. The stepped
 * level waits for a stable board after a score change, and if the next step's mark is reached it
 * raises the index and enters the moving state, whose updates carry the view on until it arrives
 * and the idle state takes over. The window, the target and the score check all go by the same
 * step index.
 */
#include "game/match3/legacy/megaboard/MegaBoardLevel.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/render/camera/Match3BoardAspectRatioCamera.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelStepCondition) { ENGINE_FIELDS(score); }

ENGINE_DESCRIBE(LevelStep) {
  ENGINE_FIELDS(positionReference, levelStepCondition, minMatcheableRow, maxMatcheableRow,
                minMatcheableCol, maxMatcheableCol);
}

ENGINE_DESCRIBE(MegaBoardLevel) {
  ENGINE_FIELDS(levelSteps, movingObject, viewFrame, movementSpeed);
}
ENGINE_DESCRIBE(MegaBoardLevel::IdleState) {}
ENGINE_DESCRIBE(StepsMegaBoardLevel) { ENGINE_FIELDS(currentStepIndex, stepAnimator); }
ENGINE_DESCRIBE(StepsMegaBoardLevel::MovingToNextStepState) {}

namespace {

// Compared with a squared distance, so the view counts as arrived within about 0.045 units.
constexpr float kArrivedSquared = 0.002f;
// An offset shorter than this is not divided by its length, since a length of zero would give no
// usable direction.
constexpr float kNoDirection = 0.00001f;

Ref<AbstractTileSwitchInput> SwapInput() {
  const auto manager = Match3Manager::Current();
  return manager ? manager->tileSwitchInput : nullptr;
}

}  // namespace

// The base.

void MegaBoardLevel::Awake() {
  // The machine has to exist when this returns, as the derived Awake calls this one first and then
  // adds its own state.
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "MoveBoard FSM";
  fsm->AddFSMState(idleState);
  if (!movingObject) {
    const auto manager = Match3Manager::Current();
    if (manager && manager->gameCamera) movingObject = manager->gameCamera->transform;
  }
}

void MegaBoardLevel::Start() {
  AbstractTile::OnTileMovingChanged.Add(this, &MegaBoardLevel::HandleOnTileMovingChanged);
  Match3BoardAspectRatioCamera::OnMatch3LayoutReinitialized.Add(
      this, &MegaBoardLevel::HandleOnLayoutReinitialized);
}

void MegaBoardLevel::OnDestroy() {
  RemoveAll(this, AbstractTile::OnTileMovingChanged,
            Match3BoardAspectRatioCamera::OnMatch3LayoutReinitialized);
}

void MegaBoardLevel::PlaceViewFrame() {
  if (!viewFrame || !movingObject) return;
  // The frame stays behind when the view moves; it lives as long as the level's scene.
  viewFrame->SetParent(movingObject->Parent(), false);
  viewFrame->SetPosition(movingObject->Position());
  viewFrame->SetRotation(kNoRotation);
}

const std::vector<Ref<DropTile>>& MegaBoardLevel::DropTiles() {
  // Searched anew on each call into the same member, so a reference kept from an earlier call
  // shows the new list.
  dropTiles = FindComponents<DropTile>();
  return dropTiles;
}

// The tiles outside the range are the ones shut off; those inside are opened again, so it can be
// run anew whenever the window or the tiles change. Limits beyond the board are clamped: on 9 rows
// a maximum of 20 becomes 8.
void MegaBoardLevel::DisableTilesInRange(int minRow, int maxRow, int minCol, int maxCol) {
  const auto manager = Match3Manager::Current();
  const auto board = manager ? manager->gameBoard() : nullptr;
  if (!board) return;
  minRow = std::clamp(minRow, 0, board->numRows - 1);
  maxRow = std::clamp(maxRow, 0, board->numRows - 1);
  minCol = std::clamp(minCol, 0, board->numColumns - 1);
  maxCol = std::clamp(maxCol, 0, board->numColumns - 1);
  for (int row = 0; row < board->numRows; ++row) {
    for (int col = 0; col < board->numColumns; ++col) {
      const auto piece = board->Item(row, col);
      tempTile = piece ? piece->Tile() : nullptr;
      if (!tempTile) continue;
      isInRange = row >= minRow && row <= maxRow && col >= minCol && col <= maxCol;
      tempTile->outOfCamera = !isInRange;
      tempTile->SetCantBeTarget(!isInRange);
    }
  }
  tempTile = nullptr;
}

Routine MegaBoardLevel::WaitForStableBoardCoroutine(Action<> onDone) {
  co_await Until([] {
    const auto manager = Match3Manager::Current();
    return manager && manager->logic && manager->logic->IsBoardStable();
  });
  if (onDone) onDone();
}

void MegaBoardLevel::ChangeStateToIdle(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(idleState, parameters);
}

void MegaBoardLevel::IdleState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  if (const auto input = SwapInput()) input->EnableInput(owner);
  const auto manager = Match3Manager::Current();
  if (manager && manager->logic) manager->logic->TryCheckStableBoard();
}

// Steps.

void StepsMegaBoardLevel::Awake() {
  MegaBoardLevel::Awake();
  fsm->AddFSMState(movingToNextStepState);
}

void StepsMegaBoardLevel::Start() {
  MegaBoardLevel::Start();
  ScoreSystem::OnScoreUpdated.Add(this, &StepsMegaBoardLevel::HandleOnScoreUpdated);
  // The frame copies the view's position, so placing it after the jump to the first step would put
  // it elsewhere.
  PlaceViewFrame();
  if (!levelSteps.empty() && movingObject && levelSteps.front().positionReference)
    movingObject->SetPosition(levelSteps.front().positionReference->Position());
  MoveToNextStep();
}

void StepsMegaBoardLevel::OnDestroy() {
  ScoreSystem::OnScoreUpdated.RemoveAll(this);
  // A move cut short must not leave the swaps locked.
  if (fsm && fsm->GetCurrentState() == movingToNextStepState) {
    if (const auto input = SwapInput()) input->EnableInput(movingToNextStepState.get());
  }
  MegaBoardLevel::OnDestroy();
}

// Null for an index of -1 or one past the last step. The pointer leads into levelSteps and holds
// only while that list is unchanged.
LevelStep* StepsMegaBoardLevel::CurrentStep() {
  if (currentStepIndex < 0 || currentStepIndex >= std::ssize(levelSteps)) return nullptr;
  return &levelSteps[currentStepIndex];
}

bool StepsMegaBoardLevel::MoveToNextStep() {
  if (currentStepIndex >= std::ssize(levelSteps) - 1) return false;
  // Raised before the state changes, because entering the moving state applies the window of the
  // current step.
  ++currentStepIndex;
  if (stepAnimator) stepAnimator->SetInteger("Step", currentStepIndex);
  ChangeStateToMoving();
  return true;
}

void StepsMegaBoardLevel::CheckScore() {
  const int next = currentStepIndex + 1;
  if (next >= std::ssize(levelSteps)) return;
  const auto manager = Match3Manager::Current();
  if (!manager || !manager->scoreSystem) return;
  // At most one step per check: at step 0, with marks of 500 and 1000 ahead, a score of 1200 leads
  // to step 1, and step 2 needs another check.
  if (manager->scoreSystem->Score() >= levelSteps[next].levelStepCondition.score) MoveToNextStep();
}

void StepsMegaBoardLevel::ChangeStateToMoving(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(movingToNextStepState, parameters);
}

void StepsMegaBoardLevel::HandleOnScoreUpdated() {
  // Each score change starts its own wait, so several checks may follow one stable board; each
  // tests the mark of whichever step is then next.
  StartRoutine(WaitForStableBoardCoroutine(Bind(this, &StepsMegaBoardLevel::CheckScore)));
}

// The marks sit on the tiles, not on the cells, so a tile that moves may carry the wrong ones
// until the window is applied again.
void StepsMegaBoardLevel::HandleOnTileMovingChanged(Ref<AbstractTile>) { ApplyCurrentWindow(); }

void StepsMegaBoardLevel::HandleOnLayoutReinitialized() {
  MegaBoardLevel::HandleOnLayoutReinitialized();
  // At rest the view goes straight to its step again; on its way it heads for the new place.
  const bool moving =
      fsm && fsm->GetCurrentState() == movingToNextStepState && currentStepIndex > 0;
  // A move to step 0 counts as rest as well, so the view is put there at once.
  const LevelStep* step = CurrentStep();
  if (!moving && step && step->positionReference && movingObject)
    movingObject->SetPosition(step->positionReference->Position());
}

void StepsMegaBoardLevel::ApplyCurrentWindow() {
  if (const LevelStep* step = CurrentStep()) {
    DisableTilesInRange(step->minMatcheableRow, step->maxMatcheableRow, step->minMatcheableCol,
                        step->maxMatcheableCol);
  }
}

bool StepsMegaBoardLevel::StepTowardsTarget(float deltaTime) {
  const LevelStep* step = CurrentStep();
  // With nothing to move or nowhere to go it reports arrival, which lets the moving state end.
  if (!step || !step->positionReference || !movingObject) return true;
  const Vec3 target = step->positionReference->Position();
  const Vec3 position = movingObject->Position();
  const Vec3 offset = target - position;
  const float distance = Length(offset);
  const Vec3 direction = distance < kNoDirection ? Vec3{} : offset / distance;
  // A long frame would carry it past the target, and it would swing about it for ever: it stops
  // there instead.
  const float travel = std::min(deltaTime * movementSpeed, distance);
  // With speed 5, frames of 0.1 s and 0.8 to go, it travels 0.5; the next frame is capped at 0.3
  // and arrives.
  movingObject->SetPosition(position + direction * travel);
  const Vec3 left = target - movingObject->Position();
  if (glm::dot(left, left) >= kArrivedSquared) return false;
  movingObject->SetPosition(target);
  return true;
}

void StepsMegaBoardLevel::MovingToNextStepState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  if (const auto input = SwapInput()) input->DisableInput(this);
  // The new window holds from the start of the move, before the view gets there.
  if (const auto level = owner.As<StepsMegaBoardLevel>()) level->ApplyCurrentWindow();
}

void StepsMegaBoardLevel::MovingToNextStepState::Update() {
  const auto level = owner.As<StepsMegaBoardLevel>();
  if (level && level->StepTowardsTarget(Time::DeltaTime())) level->ChangeStateToIdle();
}

}  // namespace quillmoor
