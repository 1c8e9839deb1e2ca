/*
 * A finger down starts a routine that stops the hints, picks the tile up with shuffles blocked,
 * and takes a `DragStep` every frame until the drag ends. Each step moves the tile's model after
 * the finger and tries a swap once the drag is far and straight enough. The routine, the finger
 * handlers and the shuffle handler share `isDragging` and `dragSelectedTile`, and clearing either
 * one stops the loop at its next check. Taps are handled at the release, before the drag is
 * settled.
 */
#include "game/ui/hud/input/ZRTileSwitchInput.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Tutorials.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

namespace {

bool CanBeDragged(const AbstractTile& tile) {
  return tile.IsUserMoveable() && !tile.isTileSwitching && !tile.isDestroying && !tile.IsMoving() &&
         !tile.ignoresDragAttempts;
}

Vec2 BoardPointUnder(Vec2 screenPoint) {
  return Match3Manager::Instance()->gameCamera->ScreenToWorldPoint({screenPoint, 0});
}

}  // namespace

ENGINE_DESCRIBE(ZRTileSwitchInput) {
  ENGINE_FIELDS(minAngle, maxAngle, nearDistance, farDistance, followInputAnimDuration,
                deltaTimeAllowed);
}

void ZRTileSwitchInput::InitComponent() {
  followInputTween = nullptr;
  isDragging = isBoardShuffling = false;
  BraskInputManager::Instance()->FingerDown.Add(this, &ZRTileSwitchInput::OnFingerDown);
  BraskInputManager::Instance()->FingerUp.Add(this, &ZRTileSwitchInput::OnFingerUp);
  BoardShuffleController::OnBoardShuffleRequired.Add(this, &ZRTileSwitchInput::OnShuffleRequired);
  BoardShuffleController::OnBoardShuffleFinished.Add(this, &ZRTileSwitchInput::OnShuffleFinished);
}

void ZRTileSwitchInput::OnFingerDown(const InputFingerEventArgs& args) {
  if (isBoardShuffling) return;
  // Set before the checks below, so that a press that picks nothing up still counts at the
  // release, where a short one raises `OnBoardTilePressed`.
  isDragging = true;
  _tappedTime = Time::Now();
  if (!isActive || !args.fingerEvent.Selection) return;
  followInputTween = nullptr;
  StartRoutine(Drag(args.fingerEvent.Selection, args.fingerEvent.Finger));
}

Routine ZRTileSwitchInput::Drag(Ref<SceneObject> selection, Shared<Finger> finger) {
  const Ref<HintsController> hints = Match3Manager::Instance()->hintsController;
  hints->StopHintTiles(this, true);
  PickUp(selection->GetComponent<AbstractTile>());
  initialFingerPosition = BoardPointUnder(finger->StartPosition);
  while (isDragging && dragSelectedTile && finger->IsDown) {
    DragStep(*finger);
    co_await NextFrame();
  }
  // While touches are switched off, no release is reported.
  if (isDragging && dragSelectedTile && !BraskInputManager::Instance()->touchesEnabled()) LetGo();
  co_await NextFrame();
  hints->ShowHint(this, true);
}

void ZRTileSwitchInput::PickUp(Ref<AbstractTile> tile) {
  // Anything that cannot be dragged leaves this null, and the loop in `Drag` then never runs.
  dragSelectedTile = tile && CanBeDragged(*tile) ? tile : nullptr;
  if (!dragSelectedTile) return;
  const Ref<Match3Manager> match3 = Match3Manager::Instance();
  // The flag lets the block be taken once at most, so that the single release in `UnblockShuffle`
  // balances it.
  if (!std::exchange(isBlockingShuffle, true)) match3->boardShuffleController->BlockShuffle(this);
  match3->boardAnimations->PrepareSortingMover(tile);
  match3->boardAnimations->MoveTileRenderers(tile, true);
}

void ZRTileSwitchInput::DragStep(const Finger& finger) {
  const Ref<AbstractTile> tile = dragSelectedTile;
  // Two measures of the same movement: this one, in screen pixels, gives the angle, while `offset`
  // below, in world units, gives the distance.
  const Vec2 drag = finger.Position - finger.StartPosition;
  if (Length(drag) > nearDistance) OnTileDragged(tile, drag);

  Vec2 offset = BoardPointUnder(finger.Position) - initialFingerPosition;
  const float distance = Length(offset);
  const float deviation = FindDirection(drag);
  angleTolerance = ToleranceAt(distance);
  // The model strays no further than `farDistance` from its tile, however far the finger goes.
  if (distance > farDistance) offset = Normalized(offset) * farDistance;
  const Vec3 target = tile->transform->Position() + Vec3(offset, 0);
  FollowFinger(target);
  if (deviation > angleTolerance || distance <= farDistance) return;

  const Ref<BoardAnimations> animations = Match3Manager::Instance()->boardAnimations;
  // A drag 9 degrees off the axis passes 9 / 18 = 0.5, and one less than 5 degrees off passes 0.
  animations->SetNewTileSwitchAnimDuration(deviation < minAngle ? 0 : deviation / maxAngle);
  // The model must not still be drawn to the finger when the swap begins. If the swap is refused,
  // `FollowFinger` starts a new tween.
  followInputTween.Kill();
  if (!animations->TryToMoveTile(tile, moveDirection)) return FollowFinger(target);
  // Ends the loop in `Drag`, but the tile stays set until the release, as `ReturnModelToRest`
  // needs it.
  isDragging = false;
  UnblockShuffle();
  ReturnModelToRest();
}

float ZRTileSwitchInput::FindDirection(Vec2 drag) {
  static constexpr std::pair<Vec3, TileMoveDirection> kAxes[] = {
      {{0, 1, 0}, TileMoveDirection::Top},
      {{1, 0, 0}, TileMoveDirection::Right},
      {{0, -1, 0}, TileMoveDirection::Bottom},
      {{-1, 0, 0}, TileMoveDirection::Left}};
  // A little over 45, so that rounding cannot leave an exact diagonal without a direction.
  constexpr float kWidestAngle = 45.001f;
  // A drag of (100, 20) is about 79 degrees from Top, which is skipped, and about 11 from Right,
  // which is taken. On an exact diagonal two axes fit and the earlier in the table wins: (50, 50)
  // goes to Top. If none fits, `moveDirection` keeps its last value.
  for (const auto& [axis, direction] : kAxes) {
    const float angle = Angle(Vec3(drag, 0), axis);
    if (angle > kWidestAngle) continue;
    moveDirection = direction;
    return angle;
  }
  return 0;
}

float ZRTileSwitchInput::ToleranceAt(float distance) const {
  // With the default values, a distance of 0.12 gives 0.12 / 0.15 = 0.8 of the way from 5 to 18,
  // which is 15.4 degrees.
  return distance < nearDistance ? minAngle : Lerp(minAngle, maxAngle, distance / farDistance);
}

void ZRTileSwitchInput::FollowFinger(Vec3 target) {
  // Needs a held tile. One that may not be dragged on a bad switch keeps its model in place,
  // though the swap itself can still be tried.
  if (!dragSelectedTile->canDragTileOnBadSwitch || !dragSelectedTile->tileModelTransform) return;
  followInputTween.Kill();
  followInputTween =
      tween::Move(dragSelectedTile->tileModelTransform, target, followInputAnimDuration);
}

void ZRTileSwitchInput::ReturnModelToRest() {
  followInputTween.Kill();
  if (!dragSelectedTile) return;
  const Ref<Transform> model = dragSelectedTile->tileModelTransform;
  // Rest is the local origin, so the model settles on its parent wherever that has moved
  // meanwhile.
  if (model && model->LocalPosition() != kZero)
    followInputTween = tween::LocalMove(model, kZero, followInputAnimDuration);
}

void ZRTileSwitchInput::OnFingerUp(const InputFingerEventArgs& args) {
  const FingerEvent& event = args.fingerEvent;
  const float pressedFor = Time::Now() - std::exchange(_tappedTime, 0);
  if (doubleTapsEnabled && isActive && event.Selection)
    HandleTap(event.Selection->GetComponent<AbstractTile>());
  if (isDragging) {
    if (pressedFor <= TIME_SINCE_TAPPED_LIMIT) OnBoardTilePressed();
    // The finger may have moved since the routine's last step, so a quick flick gets one more
    // chance to swap before the tile is dropped.
    if (dragSelectedTile && event.Finger) DragStep(*event.Finger);
    LetGo();
  }
  // A swap or a shuffle may have ended the drag already, and then the branch above is skipped. The
  // tile that a swap left set is forgotten here, and the block that a shuffle left in place is
  // released.
  dragSelectedTile = nullptr;
  UnblockShuffle();
}

void ZRTileSwitchInput::LetGo() {
  DropTile();
  UnblockShuffle();
}

void ZRTileSwitchInput::DropTile() {
  isDragging = false;
  if (dragSelectedTile) {
    // Must come before the tile is cleared, because it finds the model through `dragSelectedTile`.
    ReturnModelToRest();
    // A tile in the middle of a swap is left alone, so that its renderers are not put back too
    // early.
    if (!dragSelectedTile->isTileSwitching)
      Match3Manager::Instance()->boardAnimations->RestoreTileRenderers(dragSelectedTile);
  }
  dragSelectedTile = nullptr;
}

void ZRTileSwitchInput::UnblockShuffle() {
  if (std::exchange(isBlockingShuffle, false))
    Match3Manager::Instance()->boardShuffleController->UnblockShuffle(this);
}

void ZRTileSwitchInput::HandleTap(Ref<AbstractTile> tile) {
  if (tile && !IsTappableInTutorial(tile)) return;
  OnTileTapped(tile);
  // Releases on one tile at 10.0 and 10.2 seconds make a double tap. At 10.0 and 10.5 the second
  // is too late and becomes the first of a new pair, as does a tap on another tile. A tap beside
  // the tiles stores null, which breaks the pair.
  if (!tile || tile != prevTappedTile || Time::Now() - prevTappedTime > deltaTimeAllowed) {
    prevTappedTile = tile;
    prevTappedTime = Time::Now();
    return;
  }
  // A power piece answers these as if it had been swapped.
  tile->RaiseEventTileSwitchAnimBegan(nullptr);
  tile->RaiseEventTileSwitchAnimEnded(nullptr);
  // The two events above decide this: a tile that they leave unmatched makes no move.
  if (tile->IsMatched()) {
    OnTileDoubleTapped(tile);
    Match3Manager::Instance()->match3TurnDirector->NewMove(tile);
  }
  // Without this, a quick third tap would count as another double tap.
  prevTappedTile = nullptr;
}

bool ZRTileSwitchInput::IsTappableInTutorial(Ref<AbstractTile> tile) {
  const Ref<TriggerTile> powerPiece = tile.As<TriggerTile>();
  // Only a pre-level boost piece is ever refused, and only while a tutorial runs and a scrim
  // canvas exists that does not report its cell.
  if (!powerPiece || !powerPiece->isPreLevelBoostTriggerTile) return true;
  const Ref<Tutorials> tutorials = GameManager::Instance()->tutorialLoader;
  if (!tutorials || !tutorials->isRunningTutorial()) return true;
  if (!_scrimCanvas) _scrimCanvas = FindComponent<ScrimCanvas>();
  return !_scrimCanvas || _scrimCanvas->IsTileCurrentlyScrimmed(tile->BoardPiece()->BoardPosition);
}

void ZRTileSwitchInput::OnShuffleRequired() {
  // New presses are ignored from here until the shuffle has finished.
  isBoardShuffling = true;
  if (isDragging) DropTile();
}

}  // namespace quillmoor
