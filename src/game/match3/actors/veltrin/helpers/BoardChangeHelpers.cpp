/*
 * Carries out on the board what a thrower's act asks for: tiles put on pieces or taken off, pieces
 * set aside, shots that land on a piece, hidden zones opened, and the character last hit reset.
 * Each helper signs up in Awake for one shared event of VeltrinBaseBehaviour and, apart from the
 * counter reset, acts only when the event names its own baseBehaviour. Pieces set aside for a time
 * follow the turn and board events as well: moves count them down, and a still board brings back
 * those whose count is full. Zones are used up from the front of their list, so its order is the
 * order of opening.
 */
#include "game/match3/actors/veltrin/helpers/BoardChangeHelpers.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/pieces/SpecialBoardPieces.h"
#include "game/match3/characters/director/CharactersDirector.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

// The prefab is not among the described fields because it is derived: LoadTilePrefab finds it by
// nameTileToSpawn.
ENGINE_DESCRIBE(SpawnTileAtBaseBehaviourHelper) {
  ENGINE_FIELDS(nameTileToSpawn, audioKeyOnSpawned);
}
ENGINE_DESCRIBE(DestroyTileAtBaseBehaviourHelper) { ENGINE_FIELDS(isNormalDestruction); }
ENGINE_DESCRIBE(RemovePieceAtBaseBehaviourHelper) {
  ENGINE_FIELDS(areTempDisables, turnsToReEnablePieces);
}
ENGINE_DESCRIBE(SteppedShotBaseBehaviourHelper) {
  ENGINE_FIELDS(shotPrefab, impactEffectPrefab, shotAnimSpeed, shotAnimCurve, shotAudioEvent,
                aimAudioEvent, ReplaceInsteadOfDestroy, replaceTile);
}
ENGINE_DESCRIBE(ExpandBoardBaseBehaviourHelper) {}
ENGINE_DESCRIBE(ResetTagetUICountBaseBehaviourHelper) {}

namespace {

/// Puts a new tile of that kind on the piece, through the active board.
Ref<AbstractTile> SpawnOn(Ref<Match3BoardPiece> piece, int tileType, int tileColor) {
  // Gives null when there is no piece, manager, active board or renderer, so callers must be ready
  // for a spawn that did not happen.
  if (!piece || !Match3Manager::IsInstanceValid()) return nullptr;
  const auto board = Match3Manager::Instance()->ActiveBoard();
  const auto renderer = board ? board->boardRenderer() : nullptr;
  if (!renderer) return nullptr;
  return renderer->SpawnSpecificTileAt(piece->BoardPosition, tileType, tileColor, false);
}

}  // namespace

// Spawning.

void SpawnTileAtBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  // The prefab may be there already, either set beforehand or loaded by GetTilePrefab when another
  // helper's Awake ran first.
  if (!prefab) LoadTilePrefab();
  VeltrinBaseBehaviour::OnTileSpawnNeeded.Add(
      this, &SpawnTileAtBaseBehaviourHelper::HandleOnTileSpawnNeeded);
}

// An empty name means no tile is wanted and passes without a word. A name that finds nothing, or
// finds an object without an AbstractTile, leaves the prefab null and logs a warning.
void SpawnTileAtBaseBehaviourHelper::LoadTilePrefab() {
  const auto found = nameTileToSpawn.empty() ? nullptr : Assets::Find<SceneObject>(nameTileToSpawn);
  prefab = found ? found->GetComponent<AbstractTile>() : nullptr;
  if (!prefab && !nameTileToSpawn.empty())
    Log::Warning("{}: there is no tile template {}", Name(), nameTileToSpawn);
}

// Loads on demand, so a caller gets the template whether or not this helper's Awake has run. A
// failed load is tried again, and warned about again, at the next call.
Ref<AbstractTile> SpawnTileAtBaseBehaviourHelper::GetTilePrefab() {
  if (!prefab) LoadTilePrefab();
  return prefab;
}

// The event is shared by all behaviours, so without this comparison one thrower's request would be
// answered by every helper of this kind on the level. The other handlers that compare with
// baseBehaviour do it for the same reason.
void SpawnTileAtBaseBehaviourHelper::HandleOnTileSpawnNeeded(Ref<VeltrinBaseBehaviour> behaviour,
                                                             Ref<Match3BoardPiece> piece) {
  if (behaviour == baseBehaviour) SpawnTileOnBoard(piece);
}

void SpawnTileAtBaseBehaviourHelper::SpawnTileOnBoard(Ref<Match3BoardPiece> piece) {
  // The prefab only serves as a pattern: its type and colour are passed on, and the renderer makes
  // the actual tile.
  if (!piece || !prefab) return;
  // The old tile has to be read before the spawn, since afterwards the piece may already answer
  // with the new one.
  const Ref<AbstractTile> old = piece->Tile();
  const auto spawned = SpawnOn(piece, prefab->tileType, prefab->tileColor);
  // There is nothing to clear when the piece was bare, when the old tile's object is already gone,
  // or when the renderer gave back the same tile.
  if (!old || !old->sceneObject || old == spawned) return;
  // Ice does not replace the old tile but closes around it, so in this case the old tile must stay
  // alive.
  if (const auto ice = spawned.As<IceBlockerTile>()) {
    ice->ForceInnerTileToCage(old);
  } else {
    old->DestroyGameObject();
  }
}

// Destroying.

void DestroyTileAtBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  VeltrinBaseBehaviour::OnTileDestructionNeeded.Add(
      this, &DestroyTileAtBaseBehaviourHelper::HandleOnTileDestructionNeeded);
}

void DestroyTileAtBaseBehaviourHelper::HandleOnTileDestructionNeeded(
    Ref<VeltrinBaseBehaviour> behaviour, Ref<Match3BoardPiece> piece) {
  if (behaviour == baseBehaviour) DestroyTileOnBoard(piece);
}

void DestroyTileAtBaseBehaviourHelper::DestroyTileOnBoard(Ref<Match3BoardPiece> piece) {
  if (!piece || !piece->Tile()) return;
  // The flag picks between the tile's own Destroy, with all four of its switches on, and the bare
  // removal of its object, which is also how SpawnTileOnBoard clears a replaced tile.
  if (isNormalDestruction) {
    piece->Tile()->Destroy(true, true, true, true);
  } else {
    piece->Tile()->DestroyGameObject();
  }
}

// Putting pieces out of play.

ToReEnableBoardPiece::ToReEnableBoardPiece(Ref<Match3BoardPiece> piece, int maxTurnsDisabled)
    : piece(piece), maxTurnsDisabled(maxTurnsDisabled) {
  // The snapshot is taken once, at construction, so the entry must be built before the tile's
  // abilities are switched off. Without a tile the cached values keep their false defaults.
  const auto tile = piece ? piece->Tile() : nullptr;
  if (!tile) return;
  cachedAffectsGravity = tile->gravity && tile->gravity->AffectedByGravity();
  cachedCanBeTileMatched = tile->CanBeMatched();
  cachedCantBeTarget = tile->cantBeTarget();
  cachedCanBeShuffled = tile->canBeShuffled;
  cachedIsDestructible = tile->isDestructible();
  cachedIsUserMoveable = tile->IsUserMoveable();
}

void RemovePieceAtBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  VeltrinBaseBehaviour::OnBoardPieceRemovalNeeded.Add(
      this, &RemovePieceAtBaseBehaviourHelper::HandleOnBoardPieceRemovalNeeded);
  // Only pieces that come back need the turn and board events. For lasting removals
  // HandleOnFreeFall is never signed up, so _freeFalling stays false and pieces can still be
  // removed during the free fall.
  if (areTempDisables) {
    Match3TurnDirector::OnNewMove.Add(this, &RemovePieceAtBaseBehaviourHelper::HandleOnNewMove);
    Match3Logic::OnStableBoard.Add(this, &RemovePieceAtBaseBehaviourHelper::HandleOnStableBoard);
    Match3Logic::OnFreeFallStarted.Add(this, &RemovePieceAtBaseBehaviourHelper::HandleOnFreeFall);
  }
}

void RemovePieceAtBaseBehaviourHelper::OnDestroy() {
  AbstractBaseBehaviourHelper::OnDestroy();
  RemoveAll(this, Match3TurnDirector::OnNewMove, Match3Logic::OnStableBoard,
            Match3Logic::OnFreeFallStarted);
}

void RemovePieceAtBaseBehaviourHelper::HandleOnFreeFall() {
  // No move will come to count the last turns down, and the closing flourish would hit tiles that
  // may not go: every piece comes back now, and none goes any more.
  _freeFalling = true;
  // A count equal to its maximum passes the test in HasToReEnable, so the call below brings back
  // the whole list, however many moves were left.
  for (auto& waiting : toReEnablePieces) waiting.currentTurnsDisabled = waiting.maxTurnsDisabled;
  HandleOnStableBoard();
}

void RemovePieceAtBaseBehaviourHelper::HandleOnBoardPieceRemovalNeeded(
    Ref<VeltrinBaseBehaviour> behaviour, Ref<Match3BoardPiece> piece) {
  if (behaviour == baseBehaviour) RemovePieceFromBoard(piece);
}

// Hides or shows the model and switches the collider with it, while the tile's own object stays
// active. RemovePieceFromBoard and HandleOnStableBoard call it with opposite values, so a part
// added here is both hidden and restored.
void RemovePieceAtBaseBehaviourHelper::SetTileInPlay(Ref<AbstractTile> tile, bool shown) {
  if (tile->tileModelTransform) tile->tileModelTransform->sceneObject->SetActive(shown);
  // An ice tile has a second child to hide along with its model; the count is checked first
  // because Child(1) needs at least two children.
  if (tile.Is<IceBlockerTile>() && tile->transform->ChildCount() > 1)
    tile->transform->Child(1)->sceneObject->SetActive(shown);
  if (const auto collider = tile->GetComponent<Collider>()) collider->SetEnabled(shown);
}

void RemovePieceAtBaseBehaviourHelper::RemovePieceFromBoard(Ref<Match3BoardPiece> piece) {
  if (!piece || _freeFalling) return;
  piece->DisableBoardPiece(false);
  // A lasting removal ends here: nothing is remembered, and the tile's abilities are left as they
  // are.
  if (!areTempDisables) return;
  // Building the entry reads the tile's present abilities, so this must come before the setters
  // below. In the other order the snapshot would hold the switched-off values, and the tile would
  // come back unable to fall, match or move.
  toReEnablePieces.emplace_back(piece, turnsToReEnablePieces);
  const auto tile = piece->Tile();
  if (!tile) return;
  SetTileInPlay(tile, false);
  if (tile->gravity) tile->gravity->SetAffectedByGravity(false);
  tile->SetCanBeMatched(false);
  tile->SetCantBeTarget(true);
  tile->canBeShuffled = false;
  tile->SetIsDestructible(false);
  tile->SetIsUserMoveable(false);
}

void RemovePieceAtBaseBehaviourHelper::HandleOnNewMove(Ref<AbstractTile>, Ref<AbstractTile>) {
  // Moves only raise the counts; the pieces return at the next still board. With
  // turnsToReEnablePieces at 2, the counts go 0, 1, 2, and the first still board after the second
  // move brings the piece back. With 0 it returns at the next still board without any move.
  for (auto& waiting : toReEnablePieces) waiting.PassTurn();
}

void RemovePieceAtBaseBehaviourHelper::HandleOnStableBoard() {
  bool cameBack = false;
  // Running from the back keeps the indexes still to be visited valid when an entry is erased.
  for (int i = static_cast<int>(toReEnablePieces.size()) - 1; i >= 0; --i) {
    // This is a copy, not a reference, because the entry is erased before its cached values are
    // used.
    const ToReEnableBoardPiece waiting = toReEnablePieces[i];
    if (!waiting.HasToReEnable()) continue;
    toReEnablePieces.erase(toReEnablePieces.begin() + i);
    // A piece that no longer exists is dropped from the list without counting as a change.
    if (!waiting.piece) continue;
    waiting.piece->ReEnableBoardPiece();
    cameBack = true;
    const auto tile = waiting.piece->Tile();
    if (!tile) continue;
    SetTileInPlay(tile, true);
    if (tile->gravity) tile->gravity->SetAffectedByGravity(waiting.cachedAffectsGravity);
    tile->SetCanBeMatched(waiting.cachedCanBeTileMatched);
    tile->SetCantBeTarget(waiting.cachedCantBeTarget);
    tile->canBeShuffled = waiting.cachedCanBeShuffled;
    tile->SetIsDestructible(waiting.cachedIsDestructible);
    tile->SetIsUserMoveable(waiting.cachedIsUserMoveable);
  }
  // Only a change asks for another look: looking again at every still board would unsettle it for
  // good, and the level would wait for ever.
  if (cameBack) {
    if (const auto logic = Match3Manager::CurrentLogic()) logic->TryCheckStableBoard();
  }
}

// Stepped shots.

void SteppedShotBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  VeltrinBaseBehaviour::OnSteppedShotNeeded.Add(
      this, &SteppedShotBaseBehaviourHelper::HandleOnSteppedShotNeeded);
}

void SteppedShotBaseBehaviourHelper::HandleOnSteppedShotNeeded(Ref<VeltrinBaseBehaviour> behaviour,
                                                               Ref<Match3BoardPiece> piece,
                                                               Vec3 origin) {
  if (behaviour == baseBehaviour) SteppedShotLogic(piece, origin);
}

Ref<SceneObject> SteppedShotBaseBehaviourHelper::SpawnShot(Vec3 origin) {
  // A null result is an accepted outcome: SteppedShotLogic then lets the hit happen without a
  // flight.
  if (!shotPrefab || !Match3Manager::IsInstanceValid()) return nullptr;
  return Instantiate(shotPrefab, origin, kNoRotation, Match3Manager::Instance()->fxPool);
}

void SteppedShotBaseBehaviourHelper::SpawnImpactEffect(Vec3 position) {
  if (!impactEffectPrefab || !Match3Manager::IsInstanceValid()) return;
  // The effect is left to play and goes by itself after a delay of 5.
  Destroy(Instantiate(impactEffectPrefab, position, kNoRotation, Match3Manager::Instance()->fxPool),
          5);
}

void SteppedShotBaseBehaviourHelper::SteppedShotLogic(Ref<Match3BoardPiece> piece, Vec3 origin) {
  if (!piece) return;
  const auto shot = SpawnShot(origin);
  // Without a shot to fly, the landing happens at once, so the tile is still cleared or replaced
  // when no prefab is configured.
  if (!shot) {
    Land(nullptr, piece);
    return;
  }
  // The third argument is a speed, not a duration: at the default of 10, a piece 5 units away is
  // reached in half a second if the flight is not cut short. The kill handler destroys the shot
  // too, so a flight that is stopped before Land does not leave it hanging over the board.
  tween::Move(shot, piece->transform->Position(), shotAnimSpeed)
      .SpeedBased()
      .SetEase(shotAnimCurve)
      .OwnedBy(this)
      .OnComplete(this, [this, shot, piece] { Land(shot, piece); })
      .OnKill(this, [shot] { Destroy(shot); });
}

void SteppedShotBaseBehaviourHelper::Land(Ref<SceneObject> shot, Ref<Match3BoardPiece> piece) {
  if (!piece) return;
  // The tile is read on landing, not at launch, so the shot hits whatever stands on the piece by
  // then. A bare piece or an indestructible tile only gets the impact effect.
  const auto tile = piece->Tile();
  if (tile && tile->isDestructible()) {
    // The variable tile still holds the old tile after this spawn, and that is the one cleared
    // below. With the flag set but no replaceTile, the hit simply destroys.
    if (ReplaceInsteadOfDestroy && replaceTile)
      SpawnOn(piece, replaceTile->tileType, replaceTile->tileColor);
    // The destruction graphic comes from the tile's own controller, so it must be started before
    // the tile's object goes.
    if (tile->tileGraphicController) tile->tileGraphicController->SpawnDestroyRenderer();
    tile->DestroyGameObject();
  }
  SpawnImpactEffect(piece->transform->Position());
  if (shot) Destroy(shot);
}

// Opening the board.

void ExpandBoardBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  VeltrinBaseBehaviour::OnExtendBoardNeeded.Add(
      this, &ExpandBoardBaseBehaviourHelper::HandleOnExtendBoardNeeded);
  Match3Logic::OnShowBoard.Add(this, &ExpandBoardBaseBehaviourHelper::HandleOnShowBoard);
}

void ExpandBoardBaseBehaviourHelper::OnDestroy() {
  AbstractBaseBehaviourHelper::OnDestroy();
  Match3Logic::OnShowBoard.RemoveAll(this);
}

void ExpandBoardBaseBehaviourHelper::HandleOnShowBoard(float, float) { GetAllExpandablePieces(); }

void ExpandBoardBaseBehaviourHelper::HandleOnExtendBoardNeeded(
    Ref<VeltrinBaseBehaviour> behaviour) {
  if (behaviour == baseBehaviour) ExpandBoardArea();
}

void ExpandBoardBaseBehaviourHelper::GetAllExpandablePieces() {
  // The list is built anew each time the board is shown, so a second showing does not add the
  // pieces twice.
  expandablePieces.clear();
  if (!Match3Manager::IsInstanceValid()) return;
  const auto board = Match3Manager::Instance()->gameBoard();
  if (!board) return;
  for (int row = 0; row < board->numRows; ++row) {
    for (int column = 0; column < board->numColumns; ++column) {
      const auto piece = board->Item(row, column).As<ExpandableBoardPiece>();
      if (!piece) continue;
      // Until its zone is opened, an expandable piece counts as a hole; AwakeExpandablePiecesZone
      // lifts the mark again.
      piece->SetIsEmpty(true);
      expandablePieces.push_back(piece);
    }
  }
}

void ExpandBoardBaseBehaviourHelper::ExpandBoardArea() {
  // With no zones left the call does nothing. DisableBehaviour is called only by the call that
  // uses up the last one.
  if (zonesToExpand.empty() || !Match3Manager::IsInstanceValid()) return;
  // The zone is copied because its entry is erased from the list further down.
  const FilterInZone zone = zonesToExpand.front();
  std::vector<Ref<ExpandableBoardPiece>> collected;
  if (const auto board = Match3Manager::Instance()->gameBoard()) {
    for (const Ref<Match3BoardPiece>& piece : zone.PiecesOn(*board)) {
      if (const auto expandable = piece.As<ExpandableBoardPiece>()) collected.push_back(expandable);
    }
  }
  // The zone is spent even when no expandable piece was found in it. With two zones, the first
  // call opens one and leaves one; the second opens the other and switches the behaviour off.
  zonesToExpand.erase(zonesToExpand.begin());
  AwakeExpandablePiecesZone(collected);
  if (zonesToExpand.empty() && baseBehaviour) baseBehaviour->DisableBehaviour();
}

void ExpandBoardBaseBehaviourHelper::AwakeExpandablePiecesZone(
    const std::vector<Ref<ExpandableBoardPiece>>& pieces) {
  for (const auto& piece : pieces) {
    if (!piece) continue;
    piece->AwakeBoardPiece();
    piece->SetIsEmpty(false);
  }
  // The borders and the stability check wait until the whole zone is open, so neither works from a
  // half-opened shape.
  Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
  if (const auto logic = Match3Manager::CurrentLogic()) logic->TryCheckStableBoard();
}

// Resetting a hit character.

void ResetTagetUICountBaseBehaviourHelper::Awake() {
  AbstractBaseBehaviourHelper::Awake();
  VeltrinBaseBehaviour::OnResetTargetUICounter.Add(
      this, &ResetTagetUICountBaseBehaviourHelper::HandleOnResetTargetUICounter);
}

void ResetTagetUICountBaseBehaviourHelper::HandleOnResetTargetUICounter(Ref<VeltrinBaseBehaviour>) {
  // Whoever threw, the character last hit by this thrower is reset.
  ResetTargetCharactersUI();
}

// Both the target and its controller are needed: if either is missing, the waiting reservation is
// left alone as well.
void ResetTagetUICountBaseBehaviourHelper::ResetTargetCharactersUI() {
  if (!targetBehaviour) return;
  const auto controller = targetBehaviour->GetComponent<AbstractActionController>();
  if (!controller) return;
  controller->ResetCounterData();
  CharactersDirector::DropFirstReservationOf(targetBehaviour);
}

}  // namespace quillmoor
