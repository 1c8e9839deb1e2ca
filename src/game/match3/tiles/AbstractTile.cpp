/*
 * Carries a board tile from creation through switching, matching and falling to its removal. Awake
 * gathers the components and registers the tile; InitComponent announces it and fetches the
 * board's wall manager. Tile and cell refer to each other and may disagree for a time, so a tile
 * gives up its cell through LeavePiece. Destroy and its forced variants meet in TileDestroy, which
 * runs once, scores, may send a copy to the power-up meter and informs the turn director.
 * DestroyGameObject removes the object itself.
 */
#include "game/match3/tiles/AbstractTile.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/TileFlights.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/gravity/TileBounceEffect.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {
namespace {

constexpr float TILE_FLY_TO_POWER_UP_MOVE_SPEED = 1.05f;
constexpr float TILE_FLY_TO_POWER_UP_POP_DURATION = 0.15f;
constexpr float TILE_FLY_TO_POWER_UP_ARC_HEIGHT = 1.5f;
constexpr float TILE_FLY_TO_POWER_UP_FINAL_SCALE = 1;
constexpr float TILE_FLY_TO_POWER_UP_SCALE = 1.25f;

constexpr float kImmuneSeconds = 0.1f;
constexpr float kDepthBehindMask = 3;

// Incremented before use, so the first tile gets 1 and 0 is left unused.
int numberCreated = 0;

/// Empty outside a level, and while one is being left.

Ref<CharacterSystem> Character() {
  return GameManager::IsInstanceValid() ? GameManager::Instance()->characterSystem : nullptr;
}

/// Where the power-up meter appears to be, in the board's world.
Vec3 PowerUpMeterPosition() {
  const auto target = ZRGame::Instance()->UI()->powerUpTileTarget;
  // Through its own canvas, since a tutorial may have lifted the meter onto the scrim.
  const Vec3 onScreen(RectTransform::WorldToScreenPoint(target->CanvasCamera(), target->Position()),
                      0);
  // The screen point goes back through the game camera, because the meter lives on a canvas and
  // the flight in the board's world. The depth is set to 0 to stay on the board's plane.
  return Vec3(Vec2(Match3Manager::Current()->gameCamera->ScreenToWorldPoint(onScreen)), 0);
}

void SetDepth(Ref<Transform> transform, float depth) {
  transform->SetLocalPosition(Vec3(Vec2(transform->LocalPosition()), depth));
}

}  // namespace

ENGINE_DESCRIBE(AbstractTile) {
  ENGINE_FIELDS(tileType, tileColor, numPoints, numToCharge, groupIndex, isTeleporting,
                _isDestructible, canBeTileMatched, canSwitchBackOnMatchFail, isTileUserMoveable,
                _cantBeTarget, canHaveColor, canBeSpread, canInteractWithTriggerTiles,
                canBeSquareMatched, canSpawnTriggers, canBeShuffled, canDragTileOnBadSwitch,
                canBeClearedByTriggerTiles, canBeHitByInGameBoosts,
                canTriggerTilesHitTileBoardPiece, canInteractWithRainbowSnowflake,
                flyerTilePrefabOverride, isTileIgnoredByMatchSystems, TileValue);
  // Both names go through the accessors, so a write to isDestructible by name also raises its
  // change event.
  type.Alias("isDestructible", &Self::isDestructible, &Self::SetIsDestructible)
      .Alias("cantBeTarget", &Self::cantBeTarget, &Self::SetCantBeTarget);
}

// Fills in missing components only, so references that are already set are kept.
void AbstractTile::Reset() {
  if (!tileGraphicController) tileGraphicController = GetComponent<TileGraphicController>();
  if (!gravity) gravity = GetComponent<TileGravityController>();
}

int AbstractTile::GetUniqueTileGUID() { return ++numberCreated; }

void AbstractTile::Awake() {
  Reset();
  timeStoppedMoving = Time::FixedNow();
  cachedCollider = GetComponent<Collider>();
  tileModelTransform = transform->Find("Model");
  if (tileGraphicController) tileGraphicController->tile = this;
  _tileGUID = GetUniqueTileGUID();
  // OnDestroy removes this entry again and takes its absence as the sign that it has already run.
  allInstantiatedTiles.push_back(this);
  tileSettingsCache = TileSettingsCache(this);
}

void AbstractTile::InitComponent() {
  wasInitialized = true;
  wasTappedFirst = false;
  if (tileGraphicController) tileGraphicController->UpdateGraphics(tileColor);
  ResetMatchCountDirections();

  const auto level = Match3Manager::Current();
  // The turn director learns of the tile before the listeners of the init event do.
  if (level) level->match3TurnDirector->NewTileCreated(this);
  OnTileGameObjectInit(this);
  // Without an active board the manager stays as it was, and the tile then ignores walls if it has
  // none.
  if (level && level->ActiveBoard()) _wallPiecesManager = level->ActiveBoard()->wallPiecesManager();
  if (_wallPiecesManager && gravity) gravity->SetUpGravityForBoardSeamPieces(_wallPiecesManager);
  if (!isMonolithSpawned) OnAddRaceEventStamps(this);
}

void AbstractTile::InitAfterAttachedToBoard() {
  OnTileCreated();
  OnTileInitAfterAttachedToBoard(this);
}

// Hands back the shuffle locks that the tile still holds. A tile disabled in the middle of a
// switch would otherwise keep the shuffle blocked. The loop ends because each call lowers the
// count by one, even without a controller.
void AbstractTile::OnDisable() {
  OnTileGameObjectDeactivated(this);
  while (_shuffleLocks > 0) SetBlockingShuffle(false);
}

void AbstractTile::OnDestroy() {
  // An auxiliary tile may have been through this already.
  if (std::erase(allInstantiatedTiles, Ref<AbstractTile>(this)) == 0) return;
  // The cell is freed first, so the hooks and listeners below no longer find this tile on it.
  LeavePiece();
  OnTileDestroyed();
  OnTileGameObjectDestroyed(this);
  StopAllRoutines();
}

// Changes the tile's side of the link only; the cell's own tile is not touched here. Listeners of
// the first two events still read the old piece, those of the last two the new one. Setting the
// same piece again raises nothing.
void AbstractTile::SetBoardPiece(Ref<Match3BoardPiece> piece) {
  if (piece == _boardPiece) return;
  RaiseOnBoardPieceWillChange();
  RaiseOnGlobalBoardPieceWillChange();
  _boardPiece = piece;
  RaiseOnBoardPieceChanged();
  RaiseOnGlobalBoardPieceChanged();
}

// The tile may still name a cell that has taken another tile in the meantime, so both directions
// are compared.
bool AbstractTile::IsOnItsPiece() const { return _boardPiece && _boardPiece->Tile().Get() == this; }

void AbstractTile::LeavePiece() {
  // Without this check a late call could remove the tile that has since moved into the cell.
  if (IsOnItsPiece()) _boardPiece->RemoveTile();
}

Ref<Match3BoardRenderer> AbstractTile::boardRenderer() const {
  return Match3Manager::Current() ? Match3Manager::Current()->BoardRenderer() : nullptr;
}

void AbstractTile::SetIsDestructible(bool value) {
  // Raised before the field changes, so a listener that reads isDestructible still gets the old
  // value; the new one is the second argument.
  if (value != _isDestructible) OnIsDestructibleChanged(_isDestructible, value);
  _isDestructible = value;
}

bool AbstractTile::CanBeMatched() const {
  // Colour 0 stands for a tile that matches nothing.
  return canBeTileMatched && tileColor != 0 && !_isMoving && !isDestroying && !outOfCamera &&
         !isBroken();
}

bool AbstractTile::IsUserMoveable() const {
  if (!isTileUserMoveable || _cantBeTarget) return false;
  if (IsEnabled()) return true;
  // A disabled tile may still be moved while the board settles after a shuffle.
  const auto shuffle =
      Match3Manager::Current() ? Match3Manager::Current()->boardShuffleController : nullptr;
  return shuffle && shuffle->isBoardPostShuffleStabilizing;
}

bool AbstractTile::IsMatched() const {
  // Clearing the flag is not enough to make this false: a direction count of two or more keeps the
  // tile matched.
  return _isMatched || matchCount.Vertical() >= 2 || matchCount.Horizontal() >= 2;
}

void AbstractTile::SetIsMatched(bool value) {
  // The event marks the change from unmatched to matched. Setting true twice raises it once, and
  // setting false is silent.
  if (!std::exchange(_isMatched, value) && value) RaiseOnTileMatched();
}

void AbstractTile::SetIsMoving(bool value) {
  if (value == _isMoving) return;
  _isMoving = value;
  RaiseEventTileMovingChanged();
  // Stamped after the event, so its listeners still see the time of the previous stop.
  if (!value) timeStoppedMoving = Time::FixedNow();
}

bool AbstractTile::isBroken() const {
  // The broken state is not stored but read from the hit renderer. A tile without a graphic
  // controller is therefore never broken.
  return tileGraphicController && tileGraphicController->IsTileHitByTriggerRendererInstantiated();
}

bool AbstractTile::CheckBlock() const {
  // A tile without a gravity component counts like one whose gravity is switched off.
  return !(gravity && gravity->AffectedByGravity()) && !_isMoving && !isDestroying && !isBroken();
}

bool AbstractTile::IsCovered() const { return _boardPiece && _boardPiece->IsCovered(); }

bool AbstractTile::IsBeingModificated() const {
  return _boardPiece && _boardPiece->IsBeingModificated();
}

bool AbstractTile::IsStable() const {
  return !_isMoving && !isTileSwitching && !isDestroying && !isBroken();
}

bool AbstractTile::IsMatchWith(Ref<AbstractTile> otherTile) const {
  const auto isFree = [](const AbstractTile& tile) {
    // A power piece that is already part of a combination must not be matched as well. Tiles that
    // are no TriggerTile skip this test.
    const auto* trigger = tile.isTrigger ? dynamic_cast<const TriggerTile*>(&tile) : nullptr;
    return tile.CanBeMatched() && !(trigger && trigger->isTriggerCombined);
  };
  return otherTile && tileColor == otherTile->tileColor && isFree(*this) && isFree(*otherTile);
}

bool AbstractTile::CanMoveAt(Ref<Match3BoardPiece> targetBoardPiece) const {
  // Logs and carries on, since the checks below work from the pieces and not from the board.
  if (!board) Log::Error("Tile {} has no BoardData reference!", Name());
  if (_isMoving || isDestroying || outOfCamera || isBroken() || !IsUserMoveable()) return false;
  if (!_boardPiece || !_boardPiece->IsAdjacentTo(targetBoardPiece)) return false;
  // The target must hold a tile to switch with; an empty cell is no valid move.
  return targetBoardPiece->Tile() && CanMoveThoughWall(true, _boardPiece, targetBoardPiece);
}

bool AbstractTile::CanMoveThoughWall(bool canMove, Ref<Match3BoardPiece> boardPiece,
                                     Ref<Match3BoardPiece> targetBoardPiece) const {
  const BoardCoord sides = boardPiece->GetTargetDirections(targetBoardPiece);
  if (!_wallPiecesManager || sides == BoardCoord::None()) return canMove;
  // A wall between two cells can belong to either of them. The first side is looked up from the
  // tile's cell, the second from the target's, and one hit blocks the move.
  return !_wallPiecesManager->DoesWallPieceExist(boardPiece->BoardPosition, sides.row) &&
         !_wallPiecesManager->DoesWallPieceExist(targetBoardPiece->BoardPosition, sides.col);
}

void AbstractTile::Destroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  if (isDestructible() && !isDestroying)
    TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

// Skips the checks for destructible and isDestroying, but the guard in TileDestroy still stops a
// second run.
void AbstractTile::ForceTileDestroy(bool useEffect, bool usePoints, bool useSound,
                                    bool useBulkFxSound) {
  TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void AbstractTile::ForceTileDestroyWithDelay(float destroyDelayTime, bool useEffect, bool usePoints,
                                             bool useSound, bool useBulkFxSound) {
  StartRoutine(DestroyAfter(destroyDelayTime, useEffect, usePoints, useSound, useBulkFxSound));
}

Routine AbstractTile::DestroyAfter(float seconds, bool useEffect, bool usePoints, bool useSound,
                                   bool useBulkFxSound) {
  co_await Seconds(seconds);
  TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void AbstractTile::TileDestroy(bool, bool usePoints, bool, bool) {
  // Lets one call through for the tile's lifetime, so score, meter charge and report are not
  // repeated when several effects hit the same tile.
  if (std::exchange(_isInFinalDestroyStage, true)) return;
  // Set before scoring, so that handlers called from here on see the tile as being destroyed.
  isDestroying = true;
  if (usePoints) LaunchAddScore();
  SetAffectedByGravity(false);
  // ChargesPowerUpMeter also makes sure that a character system exists, which the flight relies
  // on.
  if (usePoints && ChargesPowerUpMeter()) FlyToPowerUpMeter();

  // A wall falls to a match on its cell, not to a tile that a power-up destroyed or to the power
  // piece itself.
  if (IsMatched() && !isTrigger && _wallPiecesManager && _boardPiece) {
    _wallPiecesManager->DestroyWallPiece(_boardPiece->BoardPosition.row,
                                         _boardPiece->BoardPosition.col);
  }
  if (Match3Manager::Current()) Match3Manager::Current()->match3TurnDirector->NewDestroyTile(this);
}

bool AbstractTile::ChargesPowerUpMeter() const {
  if (!Character() || !Character()->WillTileColorChargePowerUpMeter(tileColor, tileType)) {
    return false;
  }
  const auto kinds = TileTypeAsset::Current();
  // These two kinds never charge the meter, even when the character system would accept their
  // colour.
  return tileType != kinds->GetTileByName("Snow") && tileType != kinds->GetTileByName("BrokenTile");
}

void AbstractTile::FlyToPowerUpMeter() {
  // A cell that is about to get a power piece stays taken, so that nothing falls into it first.
  const Ref<Match3BoardPiece> vacated = IsOnItsPiece() && !willSpawnTrigger ? _boardPiece : nullptr;
  // The tile's object is gone long before its copy lands.
  const auto self = SharedFrom(this);
  const auto onStart = [self, vacated](auto) {
    // The cell reports the destruction as the copy sets off, and the meter is charged at that
    // moment too. The landing adds only the effect and the collected event.
    if (vacated) vacated->RaiseEventTileDestroyed(self);
    Character()->ChargePowerUpMeter(self->numToCharge, self->tileColor, self->tileType);
  };
  const auto onFinish = [self](auto) {
    Character()->SpawnChargeEffect();
    self->OnTileCollected();
  };

  TweenMoveProperties flight;
  flight.scaleMultiplier = TILE_FLY_TO_POWER_UP_SCALE;
  flight.finalScaleMultiplier = TILE_FLY_TO_POWER_UP_FINAL_SCALE;
  flight.scaleUpOffsetPos = TILE_FLY_TO_POWER_UP_ARC_HEIGHT;
  flight.moveSpeed = TILE_FLY_TO_POWER_UP_MOVE_SPEED;
  flight.moveDelay = TILE_FLY_TO_POWER_UP_POP_DURATION;
  const bool isFlying = TileFlights::CreateFakeTileAndMoveToArc(
      Ref<AbstractTile>(this), PowerUpMeterPosition(), flight, onStart, onFinish);
  // If no copy took off, the tile stays on its cell here, and a later step such as
  // DestroyGameObject has to free it.
  if (isFlying && vacated) LeavePiece();
}

void AbstractTile::LaunchAddScore() {
  // A tile without points returns before the flag is set, so it can still score if it gets points
  // later.
  if (numPoints < 1 || std::exchange(isScoreSpawned, true)) return;
  // The event reports the plain points for matched tiles too; the checks below concern only the
  // number shown on the board.
  OnAddScore(numPoints);

  // A match shows one total for all of its tiles.
  const auto level = Match3Manager::Current();
  if (!matchedWithTiles->empty() || !level) return;
  if (!level->scoreSystem) {
    Log::Error("[AbstractTile] - LaunchAddScore: Match3Manager.scoreSystem is NULL!");
  } else if (!level->logic) {
    Log::Error("[AbstractTile] - LaunchAddScore: Match3Manager.logic is NULL!");
  } else {
    const int total = level->scoreSystem->CalculateNewPoints(numPoints, true);
    level->logic->LaunchOnPointsObtainedEvent(transform, total, tileColor);
  }
}

void AbstractTile::DestroyGameObject() {
  // The object may already be on its way out, and a second pass would report it to the turn
  // director again.
  if (IsDestroyed()) return;
  SetAffectedByGravity(false);
  LeavePiece();
  if (tileGraphicController) tileGraphicController->DestroyTileRenderer();
  if (Match3Manager::Current()) Match3Manager::Current()->match3TurnDirector->NewDestroyTile(this);
  engine::Destroy(sceneObject);
}

// Makes the tile vanish while its object lives on: the cell is free, the collider off and the
// model hidden. Routines and callbacks that hold the tile can still finish, and isDestroying is
// left unchanged.
void AbstractTile::TileFakeDestruction(bool launchEffect) {
  LeavePiece();
  if (cachedCollider) cachedCollider->SetEnabled(false);
  if (launchEffect && tileGraphicController) tileGraphicController->SpawnDestroyRenderer();
  if (tileModelTransform) tileModelTransform->sceneObject->SetActive(false);
}

bool AbstractTile::BreakGem(bool) {
  // Happens even when the method goes on to return false, so a tile that does not break can lose
  // its gravity here.
  if (isDestructible() && !_isMoving) SetAffectedByGravity(false);
  if (!tileGraphicController || isBroken() || !WillBeDestroyed() || outOfCamera) return false;
  isTileUserMoveable = false;
  canBeTileMatched = false;
  OnBreakGemEvent(this);
  // This renderer is what makes isBroken true, so a second call returns false. Listeners of the
  // event above run before it exists.
  tileGraphicController->SpawnHitByTriggerRenderer();
  return true;
}

void AbstractTile::ManagePendingActionExit() {
  if (IsDestroyed() || std::exchange(_managedPendingActionExit, true)) return;
  if (tileGraphicController) tileGraphicController->HideRenderer();
  // Must come before the piece is cleared, because LeavePiece finds the cell through _boardPiece.
  LeavePiece();
  SetBoardPiece(nullptr);
}

void AbstractTile::MakeTemporallyImmune() {
  // Also turns away a second call during the immunity, which would otherwise save the temporary
  // values as the ones to restore.
  if (!isDestructible()) return;
  // Created before the flags change, because its arguments keep the present values. Built after
  // them, it would restore an unmatchable tile that refuses to be a target.
  Routine restore = BecomeNonImmune(canBeTileMatched, cantBeTarget());
  SetIsDestructible(false);
  canBeTileMatched = false;
  SetCantBeTarget(true);
  IsInmune = true;
  StartRoutine(std::move(restore));
}

Routine AbstractTile::BecomeNonImmune(bool couldBeMatched, bool couldNotBeTarget) {
  co_await Seconds(kImmuneSeconds);
  // Can restore true outright, since the immunity is granted to destructible tiles only.
  SetIsDestructible(true);
  canBeTileMatched = couldBeMatched;
  SetCantBeTarget(couldNotBeTarget);
  IsInmune = false;
}

// Keeps no old values, so whoever lifts the cover has to set these flags anew. Whether the tile
// can be a target is not changed.
void AbstractTile::LockUnderCover() {
  SetIsDestructible(false);
  canBeTileMatched = false;
  isTileUserMoveable = false;
  canInteractWithTriggerTiles = false;
  canBeSquareMatched = false;
  canBeShuffled = false;
  canBeClearedByTriggerTiles = false;
}

void AbstractTile::SetAffectedByGravity(bool affected) {
  if (gravity) gravity->SetAffectedByGravity(affected);
}

void AbstractTile::ReactivateGravityWhenPieceAllowesTilesFalling() {
  if (!Is<BlockerTile>()) StartRoutine(ReactivateGravity());
}

Routine AbstractTile::ReactivateGravity() {
  // Blocks the shuffle for as long as the cell holds the tile back. A tile that loses its cell
  // stops waiting.
  SetBlockingShuffle(true);
  while (_boardPiece && !_boardPiece->allowTileFalling) co_await NextFrame();
  SetAffectedByGravity(true);
  // The lock outlasts the return of gravity by a frame, so a shuffle cannot start before the tile
  // has had a chance to fall.
  co_await NextFrame();
  SetBlockingShuffle(false);
}

void AbstractTile::SetBlockingShuffle(bool blocking) {
  // Counts locks, as a switch and a gravity wait may overlap: two locks and one release leave 1.
  // Surplus releases stop at 0. The count changes even without a controller, which OnDisable
  // depends on.
  _shuffleLocks = std::max(_shuffleLocks + (blocking ? 1 : -1), 0);
  const auto shuffle =
      Match3Manager::Current() ? Match3Manager::Current()->boardShuffleController : nullptr;
  if (!shuffle) return;
  if (blocking) {
    shuffle->BlockShuffle(this);
  } else {
    shuffle->UnblockShuffle(this);
  }
}

void AbstractTile::DeactivateCollider() {
  if (cachedCollider) cachedCollider->SetEnabled(false);
  // With gravity on, or without a gravity component, the collider is simply off. The enabler is
  // added just for a tile whose gravity is switched off.
  if (!gravity || gravity->AffectedByGravity()) return;
  const auto enabler = GetOrAddComponent<TileDelayedCollisionEnabler>();
  enabler->tile = this;
  enabler->initialPosition = transform->LocalPosition();
}

void AbstractTile::ActivateCollider() {
  if (cachedCollider) cachedCollider->SetEnabled(true);
}

void AbstractTile::PutBehindMask() { SetDepth(transform, kDepthBehindMask); }

void AbstractTile::PutAheadOfMask() {
  isBehindMaskSpawner = false;
  SetDepth(transform, 0);
}

void AbstractTile::AddMatch(Shared<Match> match) {
  // Refuses a match whose first tile already belongs to a recorded one. If A, B, C is stored, a
  // new match that starts with B is dropped.
  if (!match || !match->ValidMatch() || HitByTilePreviously(match->Item(0))) return;
  _matches.push_back(std::move(match));
}

Shared<Match> AbstractTile::GetMyMatch() const {
  // Searched from the newest back, so the latest match that contains this tile wins.
  const auto mine = std::find_if(_matches.rbegin(), _matches.rend(), [this](const auto& match) {
    return match->IsTilePartOfMatch(this);
  });
  return mine == _matches.rend() ? nullptr : *mine;
}

// May be a match that hit this tile without containing it; GetMyMatch leaves those out.
Shared<Match> AbstractTile::GetLastMatch() const {
  return _matches.empty() ? nullptr : _matches.back();
}

bool AbstractTile::HitByMatchPreviously(const Shared<Match>& match) const {
  // Compares the shared pointers, so an equal match held in another object does not count.
  return std::ranges::count(_matches, match) > 0;
}

bool AbstractTile::HitByTilePreviously(Ref<AbstractTile> tile) const {
  return std::ranges::any_of(_matches,
                             [=](const auto& match) { return match->IsTilePartOfMatch(tile); });
}

std::string AbstractTile::destroyedBy() const {
  // Names the latest effect, while WasDestroyedBy searches the whole list.
  return _destroyedBy.empty() ? "" : _destroyedBy.back();
}

void AbstractTile::SetDestroyedBy(std::string effectName) {
  _destroyedBy.push_back(std::move(effectName));
}

bool AbstractTile::WasDestroyedBy(std::string_view effectName) const {
  return std::ranges::count(_destroyedBy, effectName) > 0;
}

void AbstractTile::RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) {
  OnTileSwitchAnimBegan(this, neighborTile);
  theOtherTileSwitched = neighborTile;
  movedByInput = true;
  // Released in RaiseEventTileSwitchAnimEnded, so the two calls have to come in pairs.
  SetBlockingShuffle(true);
}

void AbstractTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  OnTileSwitchAnimEnded(this, neighborTile);
  // A matched tile keeps these marks, so that later steps can still tell that the player's move
  // caused the match.
  if (!IsMatched()) {
    movedByInput = false;
    wasTappedFirst = false;
  }
  SetBlockingShuffle(false);
}

std::string AbstractTile::ToString() const {
  return fmt::format("{} ({})", Name(), GetType().Name());
}

}  // namespace quillmoor
