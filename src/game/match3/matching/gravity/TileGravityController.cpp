/*
 * Drives one tile's fall as a small state machine: a resting tile picks and reserves a cell,
 * usually hangs for a moment, falls, lands, and either flows straight into the next step or comes
 * to rest. The three static frame steps have to run in order, because landing is judged by the
 * direction and position that the move has just produced. Reservations, the destination and the
 * tile held by each cell are the state shared with other tiles. Falling tiles read them to follow
 * one another without colliding, and diagonal slides give way to whatever can drop from straight
 * above.
 */
#include "game/match3/matching/gravity/TileGravityController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/FallPaths.h"
#include "game/match3/matching/gravity/TileBounceEffect.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

const Match3Configuration& Tuning() { return *Match3Manager::Instance()->configuration(); }

// Depth is dropped, so tiles and cells at different z still measure as zero apart when they line
// up on the board.
Vec3 Flat(Vec3 vector) { return {vector.x, vector.y, 0}; }

// These types lose their matchability when a fall starts and get it back in StopMovement; the
// flags of other types are left alone.
bool IsPlain(Ref<AbstractTile> tile) {
  return tile->tileType == TileTypeAsset::NORMAL || tile->tileType == TileTypeAsset::SUPER_CHARGER;
}

/// Whether the cell has no tile, or one that is on its way out.
bool IsBeingVacated(Ref<Match3BoardPiece> piece) {
  // A falling tile whose destination is this very cell counts as staying. One that is being
  // switched by the player does not count as leaving, even though it moves.
  const auto tile = piece->Tile();
  return !tile || (tile->IsMoving() && !tile->isTileSwitching && tile->gravity &&
                   tile->gravity->isFalling() && tile->gravity->GetDestinationPiece() != piece);
}

/// The far end of the portal through which tiles leave the cell.
Ref<PortalBehavior> PortalOutOf(Ref<Match3BoardPiece> piece) {
  const auto portal = piece->portalBehavior;
  return portal && portal->isExitFromBoard ? portal->connectedTo : nullptr;
}

bool IsOpenAndUnclaimed(Ref<Match3BoardPiece> piece) {
  return piece && !piece->IsReserved() && !piece->Tile();
}

}  // namespace

ENGINE_DESCRIBE(TileGravityController) {
  ENGINE_FIELDS(_affectsGravity);
  type.Alias("AffectedByGravity", &Self::AffectedByGravity, &Self::SetAffectedByGravity);
}

// The state starts as Immovable, so this first change never passes through StopMovement and raises
// no bounce or completed fall.
void TileGravityController::Awake() {
  abstractTile = GetComponent<AbstractTile>();
  tileBounceEffect = GetOrAddComponent<TileBounceEffect>();
  SetStopMovementState();
}

// Setting the value it already has does nothing, so a pending forced stop is not cleared by a
// repeated call with true.
void TileGravityController::SetAffectedByGravity(bool affected) {
  if (std::exchange(_affectsGravity, affected) == affected) return;
  if (affected) {
    StartGravity();
  } else {
    StopGravity();
  }
}

void TileGravityController::StartGravity() {
  isForceStop = false;
  // A tile in mid-fall only loses its forced stop and carries on. One that was hanging gives up
  // its claim and decides again from rest.
  if (isFalling()) return;
  ReleaseReservation();
  _destinationPiece = nullptr;
  SetState(State::Stationary);
}

// This leaves the state as it is; a caller that wants the tile out of Active has to set that
// itself, as GiveUpStep does.
void TileGravityController::CancelAllLogic() {
  SetAffectedByGravity(false);
  ReleaseReservation();
  _unmasking.Stop();
}

// Nothing moves yet. The next passive step sees justSpawned and goes straight to Active, where
// toSpawnToPiece is reserved.
void TileGravityController::SetupGravityForSpawn(Ref<Match3BoardPiece> boardPiece, bool firstTrip) {
  toSpawnToPiece = boardPiece;
  justSpawned = true;
  isFirstTrip = firstTrip;
}

void TileGravityController::SetupGravityAfterTeleport(float newFallingSpeed) {
  SetAffectedByGravity(true);
  fallingSpeed = newFallingSpeed;
  // This adds one frame of acceleration to the speed carried over, or gives the initial speed if
  // that was zero.
  FallSpeedCalculator();
}

void TileGravityController::ApplyPassiveGravity(TileGravityController& gravity, float deltaTime) {
  if (gravity._state == State::Stationary) {
    gravity.UpdateStationary();
  } else if (gravity._state == State::HangTime) {
    gravity.UpdateHangTime(deltaTime);
  }
}

void TileGravityController::ApplyActiveGravity(TileGravityController& gravity, float deltaTime) {
  if (!gravity.isFalling() || !gravity._destinationPiece) return;
  // The direction comes first because the move uses it, and the stretch comes last because it
  // depends on both direction and speed.
  gravity.DirectionCalculator();
  gravity.FallSpeedCalculator();
  gravity.PositionUpdater(deltaTime);
  gravity.SquashAndStretchUpdater();
}

void TileGravityController::ApplyPostGravityEffects(TileGravityController& gravity, float) {
  if (gravity.isFalling()) gravity.PostUpdate();
}

// States.

void TileGravityController::SetState(State state) {
  _state = state;
  // The global falling count follows the state here, so _state should not be assigned anywhere
  // else.
  _falling.Set(state == State::Active);
}

// The new state is in place before the exit and entry work runs. Handlers called from StopMovement
// therefore see a tile that no longer falls, and handlers of the leaving event see one that does.
void TileGravityController::ChangeState(State state) {
  const State old = _state;
  SetState(state);
  if (old == State::Active) StopMovement();
  if (state == State::Active) SetupActiveGravityState();
  if (state == State::HangTime) _hangTimer = Tuning().tileGravity_hangTime;
}

void TileGravityController::SetStopMovementState() {
  ChangeState(_affectsGravity ? State::Stationary : State::Immovable);
}

void TileGravityController::UpdateStationary() {
  const auto tile = abstractTile;
  if (!_affectsGravity || tile->isTileSwitching) return;
  // A spawned tile is not in a cell yet, so the checks below, which need one, are skipped.
  if (justSpawned) return ChangeState(State::Active);

  // A tile at rest decides afresh each time; a claim left from a wait that came to nothing would
  // close the cell to itself.
  ReleaseReservation();
  _destinationPiece = nullptr;
  if (!tile->IsOnItsPiece() || tile->IsMatched() || tile->isBroken() || tile->isDestroying) return;

  // The diagonal checks read _curPiece rather than a parameter, so it must be set before
  // TakeNextStep.
  _curPiece = tile->BoardPiece();
  // Success has already reserved the destination, which holds for the whole hang time.
  if (!TakeNextStep(_curPiece, Flight::FromRest)) return;
  // There is no wait behind a tile that is already falling, nor on the far side of a portal.
  const bool followsAtOnce = _destinationPiece->Tile() || PortalOutOf(_curPiece);
  ChangeState(followsAtOnce ? State::Active : State::HangTime);
}

// With 0.05 s left and frames of 0.02 s, the timer reads 0.03, then 0.01, and the tile is released
// on the third frame at -0.01.
void TileGravityController::UpdateHangTime(float deltaTime) {
  _hangTimer -= deltaTime;
  if (_hangTimer > 0) return;
  // During the wait the tile may have been switched away or its destination filled. It then
  // returns to Stationary, and the next passive step drops the old claim.
  const bool isUndisturbed =
      _affectsGravity && !abstractTile->isTileSwitching && _curPiece->Tile() == abstractTile;
  const bool canGo = isUndisturbed && !_destinationPiece->Tile();
  ChangeState(canGo ? State::Active : State::Stationary);
}

// Runs once per fall, not once per cell: later steps keep the Active state and raise the leaving
// event from PostUpdate.
void TileGravityController::SetupActiveGravityState() {
  const auto tile = abstractTile;
  tile->SetIsMoving(true);
  if (IsPlain(tile)) {
    tile->SetCantBeTarget(true);
    tile->canBeTileMatched = tile->canBeSquareMatched = false;
  }
  if (justSpawned) {
    _unmasking = StartRoutine(UnmaskSpawnedTile());
    // The spawn cell is reserved without asking whether it is open, and no leaving event is raised
    // because the tile leaves no cell.
    HeadFor(toSpawnToPiece);
  } else {
    OnTileStartedLeavingBoardPiece(_curPiece, tile);
  }
}

// Undoes what SetupActiveGravityState did and snaps the tile to its cell. It runs on every
// ChangeState out of Active, so an abandoned step ends here just as a finished fall does.
void TileGravityController::StopMovement() {
  const auto tile = abstractTile;
  if (!_curPiece) _curPiece = tile->BoardPiece();
  if (_curPiece) _curPiece->ResetTilePosition();
  ReleaseReservation();
  _destinationPiece = nullptr;

  tile->SetIsMoving(false);
  if (IsPlain(tile)) {
    tile->SetCantBeTarget(false);
    // A covered tile stays unmatchable after landing.
    if (!tile->IsCovered()) tile->canBeTileMatched = tile->canBeSquareMatched = true;
  }
  // The speed is saved before it is cleared, so the impact can still be read afterwards. Zero also
  // makes the next fall begin at the initial speed.
  fallingSpeedBeforeStop = std::exchange(fallingSpeed, 0);
  transform->SetLocalScale(kOne);
  // A disabled component still gets its state restored above, but neither bounces nor reports a
  // completed fall.
  if (!IsActiveAndEnabled()) return;
  tileBounceEffect->CallBounceEffect(tile);
  if (tile->BoardPiece()) OnCompletedFall(tile->BoardPiece(), tile);
}

// Choosing the next cell.

bool TileGravityController::CanFall(Ref<TileGravityController> owner,
                                    Ref<Match3BoardPiece> boardPiece) {
  // The owner's current cell is overwritten even when the answer is no.
  owner->_curPiece = boardPiece;
  return boardPiece && owner->TakeNextStep(boardPiece, Flight::FromRest);
}

bool TileGravityController::CanTileKeepFallingBottom(Ref<Match3BoardPiece> curPiece) {
  return curPiece && TakeWayDown(curPiece);
}

// The order is the priority: straight down or through a portal, then bottom left, then bottom
// right. Evaluation stops at the first success, so one cell at most is reserved.
bool TileGravityController::TakeNextStep(Ref<Match3BoardPiece> current, Flight flight) {
  return TakeWayDown(current) || TakeDiagonal(current->BottomLeftLink(), flight) ||
         TakeDiagonal(current->BottomRightLink(), flight);
}

bool TileGravityController::IsWayDownOpen(Ref<Match3BoardPiece> current) const {
  if (current->GetIfBoardPieceHasTrollBall()) return false;
  if (!FallPaths(_walls).CanTileFallBottomThroughBoardSeam(current)) return false;
  // A portal out of the cell decides alone; the cell below is not looked at, whether or not the
  // portal allows the tile through.
  if (const auto portal = PortalOutOf(current)) return portal->IsAllowedToTeleport();

  const auto below = current->BottomLink();
  return below && !below->IsReserved() && below->allowTileFalling && !below->IsBlocked() &&
         IsBeingVacated(below);
}

bool TileGravityController::TakeWayDown(Ref<Match3BoardPiece> current) {
  if (!IsWayDownOpen(current)) return false;
  const auto portal = PortalOutOf(current);
  HeadFor(portal ? portal->BoardPiece : current->BottomLink());
  if (portal) portal->DoTeleport();
  // A straight drop ends the slide, so cells visited before it may be entered diagonally again.
  _previousDestinationPieces.clear();
  return true;
}

bool TileGravityController::IsDiagonalOpen(Ref<Match3BoardPiece> diagonal) const {
  if (!FallPaths::IsValidPieceToMoveTileTo(diagonal) || diagonal->ignoredByDiagonalFall) {
    return false;
  }
  if (diagonal->IsReserved() || !IsBeingVacated(diagonal)) return false;
  // Without this, a tile could slide left, then right, between the same cells.
  if (std::ranges::count(_previousDestinationPieces, diagonal) > 0) return false;

  // Whatever can come from straight above has the right of way.
  const FallPaths paths(_walls);
  return paths.CanFallDiagonallyThroughWallPiece(_curPiece, diagonal) &&
         !FallPaths::BoardPieceWillBeFilledVertically(diagonal) &&
         !paths.HasTilesReadyToFallVertically(diagonal);
}

// The stricter rule for a tile at rest. If the cell above the diagonal is blocked or held by a
// wall, nothing can drop in from there and the slide is fine; if it holds a tile, that tile goes
// first.
bool TileGravityController::CanTileFallDiagonally(Ref<Match3BoardPiece> diagonal) const {
  const auto aboveDiagonal = diagonal->TopLink();
  if (FallPaths::IsPieceBlockingFall(aboveDiagonal)) return true;
  if (FallPaths(_walls).WillTopWallHoldFallingTiles(diagonal)) return true;
  if (aboveDiagonal->Tile()) return false;

  // The cell above the diagonal is open but empty. Only the top tile of a heap that nothing feeds
  // slides then; a fed column will reach that cell itself.
  const auto above = _curPiece->TopLink();
  return FallPaths::IsPieceBlockingFall(above) ||
         (IsOpenAndUnclaimed(diagonal) && IsOpenAndUnclaimed(aboveDiagonal) &&
          IsOpenAndUnclaimed(above) && !FallPaths::BoardPieceWillBeFilledVertically(_curPiece));
}

bool TileGravityController::TakeDiagonal(Ref<Match3BoardPiece> diagonal, Flight flight) {
  if (!IsDiagonalOpen(diagonal)) return false;
  // A tile already in flight skips the stricter rule and is held only by a troll ball in its
  // current cell.
  const bool maySlide = flight == Flight::FromRest ? CanTileFallDiagonally(diagonal)
                                                   : !_curPiece->GetIfBoardPieceHasTrollBall();
  if (!maySlide) return false;
  HeadFor(diagonal);
  // Both ends are remembered, so a slide from A through B to C stores A, B, B, C. The repeats
  // don't matter, as only presence is tested.
  _previousDestinationPieces.insert(_previousDestinationPieces.end(), {_curPiece, diagonal});
  return true;
}

// The old claim is dropped first, so a tile holds at most one reservation.
void TileGravityController::HeadFor(Ref<Match3BoardPiece> piece) {
  ReleaseReservation();
  piece->ReservePiece(this, abstractTile);
  _lastReservedPiece = _destinationPiece = piece;
}

// Calling this twice is harmless. The reserved cell is kept apart from the destination because a
// dying tile gives up the claim while its destination stays set.
void TileGravityController::ReleaseReservation() {
  if (_lastReservedPiece) _lastReservedPiece->UnreservePiece(this);
  _lastReservedPiece = nullptr;
}

// Falling. Tiles and cells are both children of the board, so all of this is in its space.

void TileGravityController::DirectionCalculator() {
  _moveDirection =
      Normalized(Flat(_destinationPiece->LocalPosition() - transform->LocalPosition()));
}

// With an initial speed of 4, an acceleration of 20, a maximum of 10 and frames of 0.02 s, the
// speed runs 4, 4.4, 4.8 and so on up to 10.
void TileGravityController::FallSpeedCalculator() {
  const float faster = fallingSpeed + Tuning().tileGravity_acceleration * Time::SmoothDeltaTime();
  fallingSpeed = fallingSpeed == 0 ? Tuning().tileGravity_initialSpeed
                                   : std::min(faster, Tuning().tileGravity_maxSpeed);
}

void TileGravityController::PositionUpdater(float deltaTime) {
  // In a slow frame the tile must not overshoot the cell after its destination too.
  const float spacing = Match3BoardRenderer::vertTileDistance;
  // With a spacing of 1, a speed of 30 and a frame of 0.05 s, the raw step of 1.5 is cut to 0.9.
  const float step = std::min(fallingSpeed * deltaTime, spacing * 0.9f);
  const Vec3 start = transform->LocalPosition();
  Vec3 position = start + _moveDirection * step;

  const auto ahead = _destinationPiece->Tile();
  // Keeps one cell's spacing behind a tile that has not yet left the destination. With spacing 1
  // and step 0.3, a gap of 0.8 pulls the tile back by 0.2; a gap of 0.5 pulls it back by the full
  // 0.3, so it waits but never moves backwards.
  if (ahead && ahead != abstractTile && !IsDyingInFlight() && !justSpawned) {
    const float gap = Length(Flat(ahead->transform->LocalPosition() - position));
    position -= _moveDirection * Clamp(spacing - gap, 0, step);
  }
  transform->SetLocalPosition(position);
}

void TileGravityController::SquashAndStretchUpdater() {
  Vec3 scale = kOne;
  // Any vertical part in the movement stretches y, so diagonals do too; only sideways falls
  // stretch x. At half the maximum speed, a stretch of 1.2 gives 1.1.
  scale[std::abs(_moveDirection.y) > 1e-3f ? 1 : 0] =
      Lerp(1.f, Tuning().tileGravity_fallStretch, fallingSpeed / Tuning().tileGravity_maxSpeed);
  transform->SetLocalScale(scale);
}

bool TileGravityController::HasTileReachedFallDestination() const {
  const Vec3 left = Flat(_destinationPiece->LocalPosition() - transform->LocalPosition());
  // The direction dates from before the move, so overshooting turns the remaining vector against
  // it. Moving down to y = 0 and ending at -0.1 leaves +0.1, and the dot product of -0.1 counts as
  // arrival.
  return SqrLength(left) < 1e-10f || glm::dot(_moveDirection, left) <= 0;
}

bool TileGravityController::IsDyingInFlight() const {
  return abstractTile->isDestroying && !_landsBeforeDestruction;
}

void TileGravityController::PostUpdate() {
  // A destroyed tile keeps its last cell, where the turn director expects it.
  if (IsDyingInFlight()) return ReleaseReservation();
  // A blocked destination ends the step here only for a tile that must land before its
  // destruction. For others, Land deals with it on arrival.
  if (!_destinationPiece || (_landsBeforeDestruction && _destinationPiece->IsBlocked()) ||
      (!IsBeingVacated(_destinationPiece) && _destinationPiece->Tile() != abstractTile)) {
    return GiveUpStep();
  }
  if (!HasTileReachedFallDestination()) return;

  // Raised before Land, while the tile is still registered in its old cell and the destination is
  // still set.
  OnTileReachedDestinationPiece(_destinationPiece, abstractTile);
  if (!Land()) return;
  const auto piece = _curPiece;
  if (!isFalling() && (PortalOutOf(piece) || _landsBeforeDestruction)) return;
  if (!TakeNextStep(piece, Flight::InFlight)) {
    // Land may already have stopped the tile, and then it must not be stopped again.
    if (isFalling()) SetStopMovementState();
    return;
  }
  OnTileStartedLeavingBoardPiece(piece, abstractTile);
  DirectionCalculator();
}

void TileGravityController::GiveUpStep() {
  // Something was put on the cell that the tile was heading for. It goes back if it still can.
  if (_curPiece && _curPiece->Tile() == abstractTile) return SetStopMovementState();
  // A tile with no cell to go back to, such as one just spawned, is removed. SetState is used
  // instead of ChangeState so that no bounce or completed fall is reported for it.
  CancelAllLogic();
  SetState(State::Immovable);
  Destroy(sceneObject);
}

bool TileGravityController::Land() {
  const auto tile = abstractTile;
  const auto piece = _destinationPiece;
  // The old cell is cleared only if it still holds this tile, since another may have moved in
  // behind it.
  if (_curPiece && _curPiece->Tile() == tile) _curPiece->RemoveTile();
  if (piece->IsBlocked()) {
    tile->ForceTileDestroy(true, true, true, true);
    return false;
  }

  piece->SetTile(tile);
  _curPiece = piece;
  ReleaseReservation();
  _destinationPiece = nullptr;
  // The flags are cleared before the handlers run, so the first landing is reported once.
  if (std::exchange(isFirstTrip, false)) OnTileLandedOnFirstPiece(piece, tile);
  if (std::exchange(justSpawned, false)) {
    // A short trip may end before the routine has unmasked the tile, so landing stops it and
    // unmasks the tile directly.
    _unmasking.Stop();
    toSpawnToPiece = nullptr;
    tile->PutAheadOfMask();
    tile->ActivateCollider();
  }
  // With a forced stop, OnCompletedFall is raised before OnTileLanded. In an ordinary last step
  // the order is the reverse, because the stop follows the search for a next cell.
  if (isForceStop) SetStopMovementState();
  OnTileLanded(piece, tile);
  return true;
}

// The distance is given in cells: 0.5 with a spacing of 1.2 means 0.6 units from where the fall
// began. It is checked once per frame, until landing or CancelAllLogic stops the routine.
Routine TileGravityController::UnmaskSpawnedTile() {
  const Vec3 start = transform->LocalPosition();
  const float distance =
      Tuning().tileGravity_distanceUntilOutOfMask * Match3BoardRenderer::vertTileDistance;
  while (Distance(transform->LocalPosition(), start) < distance) co_await NextFrame();
  abstractTile->PutAheadOfMask();
}

}  // namespace quillmoor
