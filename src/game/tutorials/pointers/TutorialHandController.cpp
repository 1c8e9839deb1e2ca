/*
 * Puts a pointing hand on a board cell and either loops it towards a neighbouring cell or plays a
 * tap on its animator. A cell's position goes from the board through the game camera to the
 * screen, and from there through the scrim's camera, before it is shifted by the cell size. The
 * animator is off from Awake until a tap turns it on, so a swipe alone moves the hand without it.
 */
#include "game/tutorials/pointers/TutorialHandController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/scrim/ScrimSystem.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialHandController) { ENGINE_FIELDS(_animator); }

void TutorialHandController::Awake() {
  // It animates only once it is told how to tap.
  if (_animator) _animator->SetEnabled(false);
}

Vec3 TutorialHandController::ScrimPointOf(BoardCoord coord) {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  // The position is that of the item on the cell, not one computed from the coordinate, so it
  // needs a board with items in play.
  const Vec3 world = manager->gameBoard()->Item(coord)->transform->Position();
  const Ref<Camera> scrim = GameManager::Instance()->scrimSystem->scrimCamera();
  if (!scrim) return world;  // Without a scrim, the board's own space serves.
  const Vec3 screen = manager->gameCamera->WorldToScreenPoint(world);
  return scrim->ScreenToWorldPoint(screen);
}

Vec3 TutorialHandController::PlacementOf(BoardCoord coord) {
  // Measured anew on each call, so a changed camera or board scale is picked up. The absolute
  // value keeps the size positive whichever way x runs: neighbours at x 2.0 and 3.2 give 1.2.
  _cachedCellSize = std::abs(ScrimPointOf({0, 1}).x - ScrimPointOf({0, 0}).x);
  const Vec3 point = ScrimPointOf(coord);
  // With a cell size of 1.2, a cell at (3.2, 5.0) puts the hand at (3.8, 3.8).
  return {point.x + _cachedCellSize / 2, point.y - _cachedCellSize, point.z};
}

void TutorialHandController::SwipeCoords(BoardCoord startCoord,
                                         DirectionToMoveTile directionToMoveTile) {
  // Indexed by the numeric value of the direction, so the order here must match the order of
  // DirectionToMoveTile. Value 0 stays on the cell, and a value above 4 makes `at` throw.
  constexpr std::array<BoardCoord, 5> kSteps{{{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
  const BoardCoord end = startCoord + kSteps.at(static_cast<std::size_t>(directionToMoveTile));
  transform->SetPosition(PlacementOf(startCoord));
  // The earlier swipe loops without end, so it must be stopped here or two tweens would move the
  // same transform.
  _swipe.Kill();
  _swipe = tween::Move(transform, PlacementOf(end), kSwipeSeconds).Loops(-1);
}

void TutorialHandController::SingleTapCell(BoardCoord coord) { Tap(coord, "Single"); }
void TutorialHandController::DoubleTapCell(BoardCoord coord) { Tap(coord, "Double"); }

void TutorialHandController::Tap(BoardCoord coord, const char* trigger) {
  transform->SetPosition(PlacementOf(coord));
  if (!_animator) return;
  _animator->SetEnabled(true);
  _animator->SetTrigger(trigger);
}

void TutorialHandController::TapAndHold(Vec3 position) {
  transform->SetPosition(position);
  if (!_animator) return;
  _animator->SetTrigger("TapAndHold");
  _animator->SetEnabled(true);
}

}  // namespace quillmoor
