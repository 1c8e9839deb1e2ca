/*
 * Turns screen percentages and board cells into world positions, and moves one target character
 * per act to a cell or off the screen. DoAction starts MoveRoutine, which copies the targets held
 * by its behaviour, hands one to MoveCharacter, waits until isMovingCharacter is cleared, then
 * raises the final logic and finishes. Cells are used up from the front of the list, one per
 * finished or skipped move, while currentTargetIndex passes the turn round the characters. The
 * targets must have been chosen earlier in the act, since without them nothing moves. Positions
 * cross between the board's camera and the layout's by way of screen points.
 */
#include "game/match3/actors/veltrin/actors/MoveCharactersAroundBaseBehaviorActor.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/window/Screen.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/director/CharactersDirector.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace quillmoor {

ENGINE_DESCRIBE(TravelNodes) { ENGINE_FIELDS(entryCoords, exitCoords); }
ENGINE_DESCRIBE(MoveCharactersAroundBaseBehaviorActor) {
  ENGINE_FIELDS(canExileCharacters, moveSpeed, animCurve, onCharacterMoved, moveCharacterToCoords,
                isRandomOrder);
  ENGINE_METHODS(MixOrder);
}

namespace {

// Null while there is no manager, so callers test it before projecting.
Ref<Camera> GameCamera() {
  return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->gameCamera : nullptr;
}

Vec3 ScreenPointOf(const ScreenCoords& coords, float depth) {
  return {ScreenPoints::GetWidthScreenCoordInFloat(coords),
          ScreenPoints::GetHeightScreenCoordInFloat(coords), depth};
}

}  // namespace

// Points of the screen and cells of the board.

Vec2 ScreenPoints::GetBoardPosition(const ScreenCoords& coords) {
  const auto camera = GameCamera();
  if (!camera) return {};
  const Vec3 world = camera->ScreenToWorldPoint(ScreenPointOf(coords, 0));
  return {world.x, world.y};
}

Vec2 ScreenPoints::GetLayoutPosition(const ScreenCoords& coords, float distFromCamera) {
  const auto camera = ZRGame::CurrentWorldCamera();
  if (!camera) return {};
  const Vec3 world = camera->ScreenToWorldPoint(ScreenPointOf(coords, distFromCamera));
  return {world.x, world.y};
}

// Percentages run on a scale of 100: 25 on a screen 1080 wide gives 270.
float ScreenPoints::GetWidthScreenCoordInFloat(const ScreenCoords& coords) {
  return coords.widthPercentage / 100.f * static_cast<float>(Screen::Width());
}
float ScreenPoints::GetHeightScreenCoordInFloat(const ScreenCoords& coords) {
  return coords.heightPercentage / 100.f * static_cast<float>(Screen::Height());
}
// The cast drops the fraction: 33 percent of 1080 is 356.4 and comes back as 356.
int ScreenPoints::GetWidthScreenCoord(const ScreenCoords& coords) {
  return static_cast<int>(GetWidthScreenCoordInFloat(coords));
}
int ScreenPoints::GetHeightScreenCoord(const ScreenCoords& coords) {
  return static_cast<int>(GetHeightScreenCoordInFloat(coords));
}

Ref<Match3BoardPiece> ScreenPoints::GetPieceWithCoords(const PieceCoords& coords) {
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  const auto board = Match3Manager::Instance()->gameBoard();
  // The bounds check has to come before Item, as a record may name a cell outside this board.
  if (!board || !board->IsValidPos(coords.row, coords.col)) return nullptr;
  return board->Item(coords.row, coords.col);
}

std::optional<Vec3> ScreenPoints::GetFinalPosition(const PieceCoords& coords) {
  const auto piece = GetPieceWithCoords(coords);
  // No piece means no position, which MoveCharacter takes as a cell to skip.
  if (!piece) return std::nullopt;
  Vec3 position = piece->transform->Position();
  position.x += coords.horizontalOffset * Match3BoardRenderer::horizTileDistance;
  position.y += coords.verticalOffset * Match3BoardRenderer::horizTileDistance;
  return position;
}

Vec2 TravelNodes::GetEntryNodeBoardPosition() const {
  return ScreenPoints::GetBoardPosition(entryCoords);
}
Vec2 TravelNodes::GetExitNodeBoardPosition() const {
  return ScreenPoints::GetBoardPosition(exitCoords);
}
Vec2 TravelNodes::GetEntryNodeLayoutPosition() const {
  return ScreenPoints::GetLayoutPosition(entryCoords, 0);
}
Vec2 TravelNodes::GetExitNodeLayoutPosition() const {
  return ScreenPoints::GetLayoutPosition(exitCoords, 0);
}

// Moving characters.

void MoveCharactersAroundBaseBehaviorActor::Awake() {
  AbstractBaseBehaviourActor::Awake();
  currentTargetIndex = 0;
}

void MoveCharactersAroundBaseBehaviorActor::DoAction() {
  isDoingAction = true;
  // Kept for the record's sake: no order here depends on it.
  if (isRandomOrder) hasMixedOrder = true;
  StartRoutine(MoveRoutine());
}

Routine MoveCharactersAroundBaseBehaviorActor::MoveRoutine() {
  // With no cells left and exile forbidden there is nothing to do, so the act ends at once,
  // without raising the final logic.
  if (moveCharacterToCoords.empty() && !canExileCharacters) {
    FinishAction();
    co_return;
  }
  co_await WaitForStableBoardIfNeeded();
  // Read after the wait and copied, so later changes to the behaviour's list don't disturb this
  // move. A list that was never chosen counts as empty.
  characterTargets = baseBehaviour && baseBehaviour->targetCharacters
                         ? *baseBehaviour->targetCharacters
                         : std::vector<Ref<Transform>>{};
  if (!characterTargets.empty()) {
    // The index is kept from act to act, while the fresh list may be shorter than the last one.
    if (currentTargetIndex >= static_cast<int>(characterTargets.size())) currentTargetIndex = 0;
    // Leaves isMovingCharacter false when no move starts, and the loop below then falls straight
    // through.
    MoveCharacter(characterTargets[currentTargetIndex]);
    while (isMovingCharacter) co_await NextFrame();
    // With three characters the index goes 0, 1, 2 and back to 0, one step per act.
    currentTargetIndex = (currentTargetIndex + 1) % static_cast<int>(characterTargets.size());
  }
  // Raised even when no character was found or moved. The list of parameters is empty, so a logic
  // that needs a piece or a transform gets neither.
  if (baseBehaviour) baseBehaviour->FinalLogicChooser(onCharacterMoved, {});
  FinishAction();
  co_await NextFrame();
}

void MoveCharactersAroundBaseBehaviorActor::MoveCharacter(Ref<Transform> character) {
  // Counted before the checks, so a null character or a skipped cell also uses up a number.
  ++countMovements;
  if (!character) return;
  const auto moved =
      character->sceneObject->GetComponentInChildren<VeltrinBaseBehaviour>(Inactive::Include);
  Vec3 target = character->Position();
  if (moveCharacterToCoords.empty()) {
    // An empty list means exile. MoveRoutine has already checked canExileCharacters; this method
    // does not check it itself.
    target = GetExitPoint(character);
    if (moved) {
      moved->DisableBehaviour();
      if (moved->uiCounterPanel) moved->uiCounterPanel->FinishPanelUI();
      CharactersDirector::DropFirstReservationOf(moved);
    }
  } else if (const auto final = ScreenPoints::GetFinalPosition(moveCharacterToCoords.front())) {
    // Seen from the board's camera, placed at the character's own depth in the layout.
    const auto board = GameCamera();
    const auto layout = ZRGame::CurrentWorldCamera();
    if (board && layout) {
      Vec3 screen = board->WorldToScreenPoint(*final);
      // The z that came back belongs to the board's camera, so it is replaced before the layout's
      // camera turns the point into its own world.
      screen.z = glm::distance(layout->transform->Position(), character->Position());
      target = layout->ScreenToWorldPoint(screen);
    } else {
      target = *final;
    }
  } else {
    // A cell off the board is passed over.
    Log::Warning("{}: the position ({}, {}) is not on the board", Name(),
                 moveCharacterToCoords.front().row, moveCharacterToCoords.front().col);
    // Dropping the entry lets the next act try the following cell. No tween starts, so the routine
    // does not wait.
    moveCharacterToCoords.erase(moveCharacterToCoords.begin());
    return;
  }
  isMovingCharacter = true;
  OnMoveCharacterStarted(character, countMovements, totalMovements);
  tween::Move(character->sceneObject, target, moveSpeed)
      .SpeedBased()
      .SetEase(animCurve)
      .OwnedBy(this)
      .OnKill(this, [this, character] {
        // The list is empty during an exile move, hence the test. The used cell goes before
        // OnMoveCharacterEnded is raised, so listeners see just the cells still to come.
        if (!moveCharacterToCoords.empty())
          moveCharacterToCoords.erase(moveCharacterToCoords.begin());
        isMovingCharacter = false;
        OnMoveCharacterEnded(character, countMovements, totalMovements);
      });
}

Vec3 MoveCharactersAroundBaseBehaviorActor::GetExitPoint(Ref<Transform> character) const {
  const auto camera = ZRGame::CurrentWorldCamera();
  // Without a camera the character's own position is returned, so the move leads nowhere.
  if (!camera || !character) return character ? character->Position() : Vec3{};
  const Vec3 screen = camera->WorldToScreenPoint(character->Position());
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  // Leaves by the nearer side, 15 percent of the width past the edge: on a screen 1000 wide, a
  // character at 700 heads for 1150 and one at 300 for -150.
  const float x = screen.x > width / 2 ? width * 1.15f : -width * 0.15f;
  // The height is pulled towards the middle: on a screen 2000 high it is 1300 for the upper half
  // and 700 for the lower.
  const float y = screen.y > height / 2 ? height * 0.65f : height * 0.35f;
  const float depth = glm::distance(camera->transform->Position(), character->Position());
  return camera->ScreenToWorldPoint({x, y, depth});
}

}  // namespace quillmoor
