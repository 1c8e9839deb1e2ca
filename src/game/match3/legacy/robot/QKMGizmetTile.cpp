/*
 * Rolls a board tile from cell to cell and keeps its separately drawn model in step. Hits and
 * matches arrive through several handlers that end in React, which holds back the board's
 * stability and calls MoveToDir. MoveToDir picks the next cell and starts MoveAndDestroy, which
 * ends in StepEnded, and that calls MoveToDir again or Stop, so a roll is a loop through these
 * methods. isMovingToPiece guards the step in progress, while isMovingGizmet makes Update leave
 * the renderer to its own tween. A roll has to end in Stop, which gives back the pending action
 * and the stability hold.
 */
#include "game/match3/legacy/robot/QKMGizmetTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/spawners/NearListenerHelper.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(QKMGizmetTile) { ENGINE_FIELDS(numMatches, movement, velocity); }
ENGINE_DESCRIBE(ZRQKMGizmetRenderer) {
  ENGINE_FIELDS(hitPrefab, distanceToCamera, model, rotationDuration, timeOut, rollAudio);
}

namespace {

// Near-zero lengths give a zero vector instead of a division by zero, so a move that covered no
// distance adds no overshoot to intendedPosition.
Vec3 UnitOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length < 0.00001f ? Vec3{} : v / length;
}

}  // namespace

// Where it is.

Vec2 QKMGizmetTile::Coord() const {
  // Directions and coordinates here hold the row in x and the column in y. Without a piece the
  // result is (-1, -1).
  const auto piece = BoardPiece();
  return piece ? Vec2{static_cast<float>(piece->BoardPosition.row),
                      static_cast<float>(piece->BoardPosition.col)}
               : Vec2{-1, -1};
}

bool QKMGizmetTile::IsOnBoard(Vec2 coord) const {
  const auto grid =
      board ? board : (Match3Manager::Current() ? Match3Manager::Current()->gameBoard() : nullptr);
  return grid && grid->IsValidPos(static_cast<int>(coord.x), static_cast<int>(coord.y));
}

Ref<Match3BoardPiece> QKMGizmetTile::PieceAt(Vec2 coord) const {
  if (!IsOnBoard(coord)) return nullptr;
  const auto grid = board ? board : Match3Manager::Current()->gameBoard();
  return grid->Item(static_cast<int>(coord.x), static_cast<int>(coord.y));
}

// Set-up.

void QKMGizmetTile::InitComponent() {
  BlockerTile::InitComponent();
  // The first DoRotate measures its turn from lastDir, so a first roll along (0, 1) needs no turn.
  currentDir = lastDir = {0, 1};
  StartRoutine(GetRenderer());
}

// The renderer exists only once the graphics are loaded, so gizmetRenderer stays null until then
// and its users check it. The tile passes itself as the first value, which the renderer's Init
// reads back at index 0.
Routine QKMGizmetTile::GetRenderer() {
  while (!tileGraphicController || !tileGraphicController->areGraphicsLoaded) co_await NextFrame();
  gizmetRenderer = tileGraphicController->GetRendererComponent().As<ZRQKMGizmetRenderer>();
  if (gizmetRenderer) gizmetRenderer->Init({Value(Ref<AbstractTile>(this))});
}

void QKMGizmetTile::Start() {
  BlockerTile::Start();
  nearMatch = MakeShared<NearListenerHelper>(this, numMatches, false);
  // This event fires for each neighbour counted, not for each completed set of numMatches.
  nearMatch->OnNearMatchReceived.Add(this, &QKMGizmetTile::HandleOnNearMatchReceived);
}

void QKMGizmetTile::OnDestroy() {
  if (nearMatch) nearMatch->OnNearMatchReceived.RemoveAll(this);
  nearMatch = nullptr;
  // Gives back the hold taken in React, so that the board does not go on waiting for a robot
  // destroyed in mid-roll.
  if (const auto manager = Match3Manager::Current(); manager && manager->logic)
    manager->logic->ReleaseStabilityCooldown(this);
  BlockerTile::OnDestroy();
}

void QKMGizmetTile::Update() {
  // At rest the renderer follows the tile every frame. During a roll DoMove tweens it, and setting
  // the position here as well would fight that tween.
  if (!isMovingGizmet && gizmetRenderer) gizmetRenderer->SetPosition(transform->Position());
}

// What sets it off.

void QKMGizmetTile::TileDestroy(bool, bool, bool, bool) {
  // The two draws pick an axis and a sign. Axis 0 with sign 1 gives hit (1, 0), so the roll goes
  // along (-1, 0), towards lower rows. The base method is not called.
  const int axis = Random::Range(0, 2);
  const int sign = Random::Range(0, 2) < 1 ? 1 : -1;
  const Vec2 hit =
      axis == 0 ? Vec2{static_cast<float>(sign), 0} : Vec2{0, static_cast<float>(sign)};
  React(-hit, true);
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
  SetCantBeTarget(false);
}

bool QKMGizmetTile::MatchMovesIt(Ref<AbstractTile> tile) const {
  // IsMatched is asked before matchedWithTiles is dereferenced, so keep this order. A match needs
  // at least three tiles, and neither a tile of the "Blocker" family nor a covered robot sets off
  // a roll.
  return tile && tile->IsMatched() && tile->matchedWithTiles->size() > 2 && hasColateralHits &&
         TileTypeAsset::Current()->GetTileFamily(tile->tileType) != "Blocker" && !IsCovered();
}

void QKMGizmetTile::HandleOnNearMatchReceived(Ref<AbstractTile> tile) {
  if (!MatchMovesIt(tile) || !tile->BoardPiece()) return;
  const auto from = tile->BoardPiece()->BoardPosition;
  // Own cell less the matched cell points away from the match: a robot at (4, 3) beside a match at
  // (4, 2) gets (0, 1).
  React(Coord() - Vec2{static_cast<float>(from.row), static_cast<float>(from.col)}, true);
}

void QKMGizmetTile::HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                                Ref<AbstractTile> neighbor) {
  // The same match may also arrive through nearMatch. A repeat during the roll starts nothing new,
  // because React checks the movement flags.
  HandleOnNearMatchReceived(neighbor);
}

void QKMGizmetTile::HandleOnNeighborTileForcesEventLaunch(Listener, Ref<Match3BoardPiece>,
                                                          Ref<AbstractTile> tile) {
  // Unlike MatchMovesIt, this asks for no match and no tile family; only the collateral setting
  // and the cover can refuse it.
  if (!tile || !hasColateralHits || IsCovered() || !tile->BoardPiece()) return;
  const auto from = tile->BoardPiece()->BoardPosition;
  React(Coord() - Vec2{static_cast<float>(from.row), static_cast<float>(from.col)}, true);
}

void QKMGizmetTile::ReceiveHitFrom(Ref<Match3BoardPiece> piece) {
  if (!piece) return;
  const Vec2 from{static_cast<float>(piece->BoardPosition.row),
                  static_cast<float>(piece->BoardPosition.col)};
  // Passes false, so this roll does not mark the board unstable itself, though React still takes a
  // stability hold for this robot.
  React(Coord() - from, false);
}

void QKMGizmetTile::React(Vec2 dir, bool unsettle) {
  // A robot already rolling keeps its course and only shows the hit effect. A new roll gets its
  // one reversal back through tryAgain.
  if (!isMovingGizmet && !isMovingToPiece && BoardPiece()) {
    tryAgain = true;
    const auto manager = Match3Manager::Current();
    if (manager && manager->logic) {
      if (unsettle) manager->logic->SetIsBoardStable(false);
      // The board waits for the flight: no rest is declared until the robot stops.
      manager->logic->SetStabilityCooldownTimer(60, this);
    }
    // Comes after the hold is taken, because MoveToDir may call Stop at once when both sides are
    // blocked. Taken afterwards, the hold would outlast a roll that never began.
    MoveToDir(dir, movement, false, false);
  }
  if (gizmetRenderer) gizmetRenderer->ShowHitEffect();
}

// The flight.

QKMGizmetTile::NextPieceState QKMGizmetTile::GetInteraction(Ref<Match3BoardPiece> piece) const {
  if (!piece) return NextPieceState::Other;
  if (!IsOnBoard({static_cast<float>(piece->BoardPosition.row),
                  static_cast<float>(piece->BoardPosition.col)}))
    return NextPieceState::NotSet;
  const auto tile = piece->Tile();
  if (tile.Get() == this) return NextPieceState::Other;
  // The cover is tested before the tile, so a covered robot counts as covered and is not pushed.
  if (piece->IsCovered()) return NextPieceState::IsCovered;
  if (tile.Is<QKMGizmetTile>()) return NextPieceState::IsQKMGizmet;
  // A cell without a tile can be entered too, provided the piece does not report IsEmpty.
  if ((!tile || tile->isDestructible()) && !piece->IsEmpty()) return NextPieceState::IsDestructible;
  return NextPieceState::Other;
}

bool QKMGizmetTile::CanMove(Ref<Match3BoardPiece> piece) const {
  return piece && GetInteraction(piece) == NextPieceState::IsDestructible;
}

// Deals with what blocks the way: a cover is hit, and another robot is sent on in the same
// direction. A robot at (2, 2) striking one at (2, 3) makes it roll along (0, 1). Other obstacles
// are left as they are.
void QKMGizmetTile::CustomInteractionWithPiece(Ref<Match3BoardPiece> piece) {
  if (!piece) return;
  if (piece->IsCovered()) {
    if (piece->coveredBy) piece->coveredBy->HitCover(false);
  } else if (const auto other = piece->Tile().As<QKMGizmetTile>()) {
    other->ReceiveHitFrom(BoardPiece());
  }
}

// Tries the cell ahead first. If that is closed but the one behind is open, the obstacle ahead is
// struck and the robot turns round. If both are closed it stops without striking anything.
void QKMGizmetTile::MoveToDir(Vec2 dir, int pending, bool opposite, bool keepVelocity) {
  if (isMovingToPiece) return;
  SetPendingAction(true);
  currentDir = dir;
  const Vec2 front = Coord() + dir;
  Ref<Match3BoardPiece> next;
  if (IsOnBoard(front) && CanMove(PieceAt(front))) {
    next = PieceAt(front);
  } else {
    const Vec2 back = Coord() - dir;
    if (!IsOnBoard(back) || !CanMove(PieceAt(back))) {
      Stop();
      return;
    }
    if (IsOnBoard(front)) CustomInteractionWithPiece(PieceAt(front));
  }
  if (next) {
    // Set before the routine starts, because a refused step reaches StepEnded without waiting. Set
    // afterwards, it could undo the clearing done there and block later moves.
    isMovingToPiece = true;
    StartRoutine(MoveAndDestroy(next, keepVelocity, dir, pending));
    return;
  }
  if (opposite || !tryAgain) {
    Stop();
    return;
  }
  // Spends the single reversal of this roll, so that a robot between two obstacles stops at the
  // second instead of bouncing on.
  tryAgain = false;
  MoveToDir(-dir, pending, keepVelocity, false);
}

void QKMGizmetTile::StepEnded(bool moved, Vec2 dir, int pending) {
  // A refused step costs as much as a completed one. With movement at 5, pending runs 4, 3, 2, 1,
  // 0 and the robot stops after the fifth step.
  --pending;
  isMovingToPiece = false;
  if (pending < 1) {
    Stop();
    return;
  }
  // After a completed step the roll goes on and keeps its velocity. After a refused one it turns
  // back, with opposite set so that it cannot turn once more.
  MoveToDir(moved ? dir : -dir, pending, !moved, moved);
}

// Performs one step: checks the cell again, clears and reserves it, turns the model, rolls over
// and takes the cell. The tile inside decides whether it may enter; the reserver is asked only
// when there is none.
Routine QKMGizmetTile::MoveAndDestroy(Ref<Match3BoardPiece> next, bool keepVelocity, Vec2 dir,
                                      int pending) {
  const auto inside = next->Tile();
  const auto reserver = next->ReservedByTile();
  const auto enters = [](Ref<AbstractTile> tile) {
    return !tile.Is<BlockerTile>() && tile->WillBeDestroyed();
  };
  const bool mayEnter = inside ? enters(inside) : (reserver ? enters(reserver) : true);
  if (!mayEnter) {
    // Only a tile really in the cell is hit. A cell refused because of its reserver is left alone.
    if (inside) inside->Destroy(true, true, true, true);
    StepEnded(false, dir, pending);
    co_return;
  }
  isMovingGizmet = true;
  if (keepVelocity) transform->SetPosition(intendedPosition);
  if (reserver && !reserver.Is<BlockerTile>()) reserver->Destroy(true, true, true, true);
  if (inside && !inside.Is<BlockerTile>()) inside->Destroy(true, true, true, true);
  // The reservation marks the cell as taken while the robot turns and rolls, and is lifted only
  // after SetTile below.
  next->ReservePiece(this, this);

  bool turned = false;
  if (gizmetRenderer) {
    // When no turn is needed the callback runs inside this call and the wait below is skipped. The
    // wait also ends if the renderer goes away.
    gizmetRenderer->DoRotate(lastDir, currentDir, [&turned] { turned = true; });
    while (!turned && gizmetRenderer) co_await NextFrame();
  }
  // It leaves its cell now, which fills behind it.
  if (const auto own = BoardPiece(); own && own->Tile().Get() == this) own->SetTileRef(nullptr);
  startPosition = transform->Position();
  // Keeps the robot's own z, so that the roll does not change its depth.
  const Vec3 target{next->transform->Position().x, next->transform->Position().y, startPosition.z};
  bool arrived = false;
  tween::Move(this, target, velocity)
      .SpeedBased()
      .SetEase(Ease::Linear)
      .OwnedBy(this)
      .OnKill([&arrived] { arrived = true; });
  if (gizmetRenderer) gizmetRenderer->DoMove(target, velocity, Ease::Linear, keepVelocity);
  while (!arrived) co_await NextFrame();
  // One frame's travel past the cell, where the next step starts if it keeps its velocity. At
  // velocity 6 and a frame of 1/60 second that is 0.1 units.
  intendedPosition = transform->Position() + UnitOrZero(transform->Position() - startPosition) *
                                                 velocity * Time::DeltaTime();

  lastDir = currentDir;
  // Another tile may have come into the cell during the roll, so it is looked up again and
  // destroyed before the robot takes its place.
  if (const auto there = next->Tile(); there && there.Get() != this)
    there->Destroy(true, true, true, true);
  if (reserver && reserver.Get() != this && !reserver.Is<BlockerTile>())
    reserver->Destroy(true, true, true, true);
  next->SetTile(this);
  next->UnreservePiece(this);
  StepEnded(true, dir, pending);
}

void QKMGizmetTile::Stop() {
  isMovingGizmet = false;
  SetCantBeTarget(false);
  SetIsUserMoveable(true);
  // MoveAndDestroy emptied the robot's earlier cell, so this makes sure that its present piece
  // holds it, destroying any other tile found there.
  if (const auto piece = BoardPiece()) {
    const auto there = piece->Tile();
    if (!there) {
      piece->SetTile(this);
    } else if (there.Get() != this) {
      there->Destroy(true, true, true, true);
      piece->SetTile(this);
    }
  }
  SetPendingAction(false);
  if (const auto manager = Match3Manager::Current(); manager && manager->logic) {
    // The hold is released before the check, which would otherwise run while this robot still kept
    // the board waiting.
    manager->logic->ReleaseStabilityCooldown(this);
    manager->logic->TryCheckStableBoard();
  }
}

// The look.

void ZRQKMGizmetRenderer::Init(const ValueList& parameters) {
  ZRNormalRenderer::Init(parameters);
  if (parameters.empty()) return;
  myTile = parameters.at(0).As<Ref<AbstractTile>>();
  if (!myTile) return;
  const auto parent = myTile->transform->Parent();
  // Robots under the same parent share one folder, found by name and created by the first that
  // needs it.
  Ref<Transform> folder = parent ? parent->Find("Tiles Renderers Folder") : nullptr;
  if (!folder && parent) {
    folder = SceneObject::Create("Tiles Renderers Folder", parent)->transform;
    folder->SetLocalPosition({0, 0, 0});
  }
  if (folder) transform->SetParent(folder, true);
  myCamera = CameraHelpers::GetCameraLayer(sceneObject->Layer(), /*enable=*/true);
  StartRoutine(PlaceWhenOnBoard());
  // These events do not belong to this renderer and can outlive it, so OnDestroy has to remove
  // both handlers.
  BoardAnimations::OnUserStartedTilesSwitch.Add(this, &ZRQKMGizmetRenderer::StartSwitchingTiles);
  BoardAnimations::OnUserTilesSwitchReturned.Add(this, &ZRQKMGizmetRenderer::StopSwitchingTiles);
}

void ZRQKMGizmetRenderer::OnDestroy() {
  BoardAnimations::OnUserStartedTilesSwitch.Remove(this, &ZRQKMGizmetRenderer::StartSwitchingTiles);
  BoardAnimations::OnUserTilesSwitchReturned.Remove(this, &ZRQKMGizmetRenderer::StopSwitchingTiles);
  ZRNormalRenderer::OnDestroy();
}

Routine ZRQKMGizmetRenderer::PlaceWhenOnBoard() {
  while (myTile && !myTile->BoardPiece()) co_await NextFrame();
  // The tile can vanish during the wait, hence the second test.
  if (myTile) SetPosition(myTile->BoardPiece()->transform->Position());
}

// Finds the point that myCamera shows at the same place on the screen as gameCamera shows the
// given one. The z set on screenPos is the depth at which that point lies. Without both cameras
// the position is returned unchanged.
Vec3 ZRQKMGizmetRenderer::GetWorldPositionFromBoardPosition(Vec3 position) {
  const auto manager = Match3Manager::Current();
  const auto board = manager ? manager->gameCamera : nullptr;
  if (!board || !myCamera) return position;
  screenPos = board->WorldToScreenPoint(position);
  screenPos.z = distanceToCamera;
  return myCamera->ScreenToWorldPoint(screenPos);
}

void ZRQKMGizmetRenderer::SetPosition(Vec3 position) {
  transform->SetPosition(GetWorldPositionFromBoardPosition(position));
}

void ZRQKMGizmetRenderer::DoMove(Vec3 position, float speed, Ease ease, bool keepVelocity) {
  if (keepVelocity) transform->SetPosition(intendedPosition);
  startPosition = transform->Position();
  tween::Move(this, GetWorldPositionFromBoardPosition(position), speed)
      .SpeedBased()
      .SetEase(ease)
      .OwnedBy(this)
      .OnComplete(Bind(this, [this, speed] {
        intendedPosition =
            transform->Position() +
            UnitOrZero(transform->Position() - startPosition) * speed * Time::DeltaTime();
      }));
  // Plays once for each cell, as MoveAndDestroy calls DoMove at every step.
  if (!rollAudio.empty()) AudioManager::Play(rollAudio);
}

// The clamp keeps rounding errors out of acos, and only 90 and 180 degrees give a turn. The sign
// comes from the cross product: (0, 1) to (1, 0) gives 90, (0, 1) to (-1, 0) gives -90. Both
// directions should be unit vectors, since that product is not divided by the lengths.
float ZRQKMGizmetRenderer::TurnBetween(Vec2 current, Vec2 target) {
  const float lengths = glm::length(current) * glm::length(target);
  if (lengths < 1e-15f) return 0;
  const float cosine = std::clamp(glm::dot(current, target) / lengths, -1.f, 1.f);
  const float angle = std::round(glm::degrees(std::acos(cosine)));
  if (angle == 0) return 0;
  if (angle == 180) return 180;
  if (angle == 90) return -90 * (current.x * target.y - current.y * target.x);
  return 0;
}

void ZRQKMGizmetRenderer::DoRotate(Vec2 current, Vec2 target, Action<> onDone) {
  const float turn = TurnBetween(current, target);
  const float lengths = glm::length(current) * glm::length(target);
  const bool none = lengths < 1e-15f ||
                    std::round(glm::degrees(std::acos(std::clamp(
                        glm::dot(current, target) / std::max(lengths, 1e-15f), -1.f, 1.f)))) == 0;
  // The callback must run here too, because MoveAndDestroy waits for it.
  if (none || !model) {
    onDone();
    return;
  }
  // The turn is added to the angles the model has now, so successive turns build on each other.
  const Vec3 start = model->LocalEulerAngles();
  tween::Float(this, 0, turn, rotationDuration,
               Bind(this,
                    [this, start](float degrees) {
                      if (model) model->SetLocalEulerAngles(start + Vec3{0, 0, degrees});
                    }))
      .OnKill(std::move(onDone));
}

void ZRQKMGizmetRenderer::ShowHitEffect() {
  const auto manager = Match3Manager::Current();
  if (!hitPrefab || !manager) return;
  // Placed in the effects pool rather than under the robot, so the effect stays where the hit
  // fell.
  const auto effect = Instantiate(hitPrefab, manager->fxPool);
  effect->transform->SetPosition(transform->Position());
  Destroy(effect, 1.f);
}

void ZRQKMGizmetRenderer::StartSwitchingTiles(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2) {
  if (tile1 != myTile && tile2 != myTile) return;
  _overrideRoutine = StartRoutine(FollowDuringSwap());
}

Routine ZRQKMGizmetRenderer::FollowDuringSwap() {
  beginMovementTime = Time::SinceSceneLoad();
  // Ends after timeOut seconds even if no event reports that the swap was returned.
  while (myTile && Time::SinceSceneLoad() - beginMovementTime < timeOut) {
    transform->SetPosition(GetWorldPositionFromBoardPosition(myTile->transform->Position()));
    co_await NextFrame();
  }
}

void ZRQKMGizmetRenderer::StopSwitchingTiles(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2) {
  if (tile1 != myTile && tile2 != myTile) return;
  // Following goes on for another 0.2 seconds after the event.
  tween::DelayedCall(this, 0.2f, Bind(this, [this] { _overrideRoutine.Stop(); }));
}

}  // namespace quillmoor
