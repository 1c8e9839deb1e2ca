/*
 * Runs a sled that lies over board cells, takes hits, and then rides across the board clearing
 * what it meets. Until InitComponent has run to its end, hits are ignored. From launch on, the
 * renderer's trigger volume reports the tiles and cells entered, and most of the work on them is
 * put off by a short delay in routines of their own. A counter and two sets record what is still
 * pending. When the movement completes, listening stops, and the sled is destroyed once that
 * record is empty.
 */
#include "game/match3/obstacles/sled/Sled.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/monolith/Monolith.h"
#include "game/match3/obstacles/quilts/QuiltsTile.h"
#include "game/match3/obstacles/sled/SledRenderer.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

/// What a ride hits instead of destroying.
constexpr std::array<const char*, 6> kKindsOnlyHit{"Lantern",  "Bell",   "Splitters",
                                                   "SnowCone", "Quilts", "WoodCarvingTile"};

/// The wall that a ride meets as it enters a cell: a vertical ride crosses top sides, a
/// horizontal one left sides.
WallPieces SideCrossed(SledDirection direction) {
  const bool vertical = direction == SledDirection::Up || direction == SledDirection::Down;
  return vertical ? WallPieces::Top : WallPieces::Left;
}

}  // namespace

ENGINE_DESCRIBE(Sled) { ENGINE_FIELDS(_tileDestroyDelay, _sledTileDestroyDelay); }

// Setting up.

void Sled::InitComponent(const SledConfiguration& configuration) {
  _sledConfiguration = configuration;
  _isMagnetPriority = configuration.isMagnetPriority;
  const auto level = Match3Manager::Instance();
  if (!level || !level->gameBoard()) return;
  const auto origin =
      level->gameBoard()->FindPiece({configuration.rowOrigin, configuration.columnOrigin});
  if (!origin) return;
  Match3Logic::OnEndBoard.Add(this, &Self::HandleOnCurrentBoardCleaned);

  const auto prefab = Assets::Get<SledRenderer>(RENDERER_ADDRESSABLES_PATH);
  if (!prefab) return Log::Error("sled: no renderer at \"{}\"", RENDERER_ADDRESSABLES_PATH);
  _carpetController = CarpetController::Current();
  const auto kinds = TileTypeAsset::Current();
  for (const char* kind : kKindsOnlyHit) _tilesToNotDestroy.insert(kinds->GetTileByName(kind));

  // Comes before the renderer is made, so a sled that cannot cover its cells shows nothing and
  // stays uninitialised.
  if (!CoverOrWarn(configuration, "sled")) return;
  _sledRenderer = Instantiate(prefab, transform);
  _sledRenderer->transform->SetLocalPosition(kZero);
  transform->SetPosition(origin->transform->Position() +
                         Vec3{WIDTH_OFFSET_WORLD_COORDS, -HEIGHT_OFFSET_WORLD_COORDS, 0});
  // Hits given by the configuration are taken off in advance: a sled with 1 starting hit needs
  // HITS_TO_ACTIVATE - 1 more.
  _hitsRemainingToSpawn = HITS_TO_ACTIVATE - configuration.startingHits;
  _sledRenderer->Init(configuration, this);
  // Raised last, because each early return above must leave it down for HitSled to ignore the
  // sled.
  _isInit = true;
}

void Sled::OnDestroy() {
  Match3Logic::OnEndBoard.RemoveAll(this);
  FollowRide(false);
  Base::OnDestroy();
}

void Sled::HandleOnCurrentBoardCleaned() {
  // The end-of-board listener is added before the renderer exists, and set-up can stop in between,
  // so the renderer may be null here.
  if (_sledRenderer) _sledRenderer->TurnOffSledRenderer();
}

// Hits.

void Sled::HitCover(Ref<ZRDestroyEffect> effect) {
  if (effect && !_destroyEffectUniqueIdsAlreadyHitBy.insert(effect->GetDestroyEffectType()).second)
    return;
  Base::HitCover(effect);
}

void Sled::HitMatchAwareBoardCoverer(TrayHitDirection hitDirection, Ref<ZRDestroyEffect>) {
  HitSled(hitDirection);
}

void Sled::HitSled(TrayHitDirection hitDirection) {
  if (!_isInit) return;
  // The count stops at zero. Later hits no longer reach the renderer, yet the event below is still
  // raised for them.
  if (_hitsRemainingToSpawn > 0) {
    --_hitsRemainingToSpawn;
    if (!_sledHasLaunched && _sledRenderer) _sledRenderer->SledHit(static_cast<int>(hitDirection));
  }
  OnBoardCovererHit();
}

void Sled::SetSledHasLaunched(bool launched) {
  _sledHasLaunched = launched;
  if (!launched) return;
  for (const auto& tile : auxiliarTiles) {
    if (const auto stopper = tile.As<CraftedSpecialStopperAuxiliarTile>())
      stopper->OverrideBlockCraftedEffectPropagation();
  }
}

// The ride.

void Sled::SledLaunched() {
  if (_sledHasLaunched) return;
  const auto board = Match3Manager::Instance()->ActiveBoard();
  if (board && board->doesBoardHaveWallPieces) _wallPiecesManager = board->wallPiecesManager();
  if (!_carpetController) _carpetController = CarpetController::Current();
  if (_carpetController) {
    // Settled once, at launch, while the sled's own tiles are still in place: the routine started
    // below destroys them. One carpeted cell under the sled is enough to make it spread carpet
    // along its whole ride.
    _sledHasFrost = std::ranges::any_of(auxiliarTiles, [this](const Ref<AbstractTile>& tile) {
      return tile && _carpetController->BoardPieceIsCarpeted(tile->BoardPiece());
    });
  }
  // Listening starts before the launch event, so that no entry caused by its listeners is missed.
  FollowRide(true);
  OnSledLaunched();
  StartRoutine(UnlockAllAffectedSledTilesAndPieces(true));
}

// Removes the old listeners even when asked to follow, so calling it twice does not make a tile or
// cell report twice.
void Sled::FollowRide(bool follow) {
  if (!_sledRenderer) return;
  _sledRenderer->SledMovementComplete.RemoveAll(this);
  const auto volume = _sledRenderer->tilesTriggerListener();
  if (volume) RemoveAll(this, volume->OnTileEntered, volume->OnBoardPieceEntered);
  if (!follow) return;
  _sledRenderer->SledMovementComplete.Add(this, &Self::OnSledMovementComplete);
  if (volume) {
    volume->OnTileEntered.Add(this, &Self::HandleOnTileEnteredSledTrigger);
    volume->OnBoardPieceEntered.Add(this, &Self::HandleOnBoardPieceEnteredSledTrigger);
  }
}

Routine Sled::UnlockAllAffectedSledTilesAndPieces(bool unblockAffectedTiles) {
  co_await Seconds(_sledTileDestroyDelay);
  for (const auto& tile : auxiliarTiles) {
    if (const auto auxiliar = tile.As<AuxiliarTile>()) auxiliar->ForceAuxiliarTileDestroy();
  }
  if (unblockAffectedTiles) UnblockAllAffectedTilesAndPieces();
}

bool Sled::IsValidTileToDestroy(Ref<AbstractTile> tile) const {
  return EffectTargets::IsAlive(tile) && EffectTargets::IsFree(tile) &&
         EffectTargets::IsInPlay(tile);
}

bool Sled::ShouldSledDestroyTile(Ref<AbstractTile> tileToDestroy) const {
  return tileToDestroy && !_tilesToNotDestroy.contains(tileToDestroy->tileType);
}

void Sled::HandleOnTileEnteredSledTrigger(Ref<AbstractTile> tile) {
  if (!IsValidTileToDestroy(tile) || _tilesAlreadyHitBySled.contains(tile)) return;
  // BreakGem is called for its effect as well as its answer; a directional tile goes on even when
  // the answer is false.
  if (!tile->BreakGem(false) && !TileTypeAsset::IsDirectional(tile)) return;
  _tilesAlreadyHitBySled.insert(tile);
  // Raised before the routine starts, so the wait at the end of the ride cannot miss this tile.
  ++_tilesToDestroyCount;
  StartRoutine(DelayedTileDestruction(tile));
}

Routine Sled::DelayedTileDestruction(Ref<AbstractTile> tile) {
  co_await Seconds(_tileDestroyDelay);
  _tilesAlreadyHitBySled.erase(tile);
  if (tile && ShouldSledDestroyTile(tile)) {
    OnTileHitBySled(_sledConfiguration.sledDirection, tile);
    const auto blocker = tile.As<BlockerTile>();
    // Clears all layers first, so that a blocker with several of them goes in one pass.
    if (blocker) blocker->NumLayers = 0;
    if (!tile.Is<AuxiliarTile>()) tile->SetIsDestructible(true);
    // A cake only leaves at the bottom of the board.
    const bool isCake = EffectTargets::IsKind(tile, "PetitFour");
    if (!isCake) tile->ForceTileDestroy(true, true, true, true);
    // The reference is tested again because the tile may be gone after ForceTileDestroy. Triggers
    // and blockers are not detached from their piece here.
    if (tile && !isCake && tile->BoardPiece() && !tile->isTrigger && !blocker) {
      if (tile->IsOnItsPiece()) tile->BoardPiece()->RemoveTile();
      tile->SetBoardPiece(nullptr);
    }
    if (tile) tile->ResetTileToCachedSettings();
  } else if (tile) {
    SledHitTileWithoutDestroying(tile);
  }
  // Each path through the routine must get here; a skipped decrement would keep
  // WaitForEffectToFinish looping for ever.
  --_tilesToDestroyCount;
}

void Sled::SledHitTileWithoutDestroying(Ref<AbstractTile> tileToHit) {
  // A quilt is also a MatchAwareBlockerTile, so it has to be tested first and return, or it would
  // take the ordinary blocker hit as well.
  if (const auto quilt = tileToHit.As<QuiltsTile>()) return quilt->ForceDestroyQuilt();
  if (const auto aware = tileToHit.As<MatchAwareBlockerTile>()) aware->ForceToggleHit(true);
  if (const auto blocker = tileToHit.As<BlockerTile>()) blocker->HitBlockerTile();
}

void Sled::HandleOnBoardPieceEnteredSledTrigger(Ref<Match3BoardPiece> boardPiece) {
  if (!boardPiece) return;
  // The set guards only the delayed hit on the cell; the steps below run on every entry.
  if (_boardPiecesAlreadyHitBySled.insert(boardPiece).second)
    StartRoutine(DelayedBoardPieceHit(boardPiece));

  const auto tile = boardPiece->Tile();
  if (const auto auxiliar = tile.As<AuxiliarTile>()) {
    const auto coverer = auxiliar->boardCoverer;
    if (!coverer.Is<Monolith>()) StartRoutine(DelayedAuxiliarTileHit(auxiliar));
    // The sled must not strip its own cover. The set lets a coverer spread over four cells be
    // removed once rather than four times while its removal is pending.
    if (coverer && coverer != Ref<BoardCoverer>(this) &&
        _boardCoverersAlreadyHitBySled.insert(coverer).second) {
      StartRoutine(DelayedBoardCovererDestruction(coverer));
    }
  }
  const auto blocker = tile.As<BlockerTile>();
  // Done on entry, without the delay. A blocker under fog keeps its layers, as do the kinds that
  // are only hit.
  if (blocker && ShouldSledDestroyTile(blocker) && !boardPiece->GetIfBoardPieceHasFog())
    blocker->NumLayers = 0;
}

Routine Sled::DelayedBoardPieceHit(Ref<Match3BoardPiece> boardPieceHit) {
  co_await Seconds(_tileDestroyDelay);
  if (boardPieceHit) {
    // Fog takes the hit in place of the layers: a fogged cell loses its fog and keeps its layers.
    if (boardPieceHit->CoveredByFog()) {
      if (const auto fog = boardPieceHit->GetComponent<FogBoardPieceBehavior>())
        fog->ForceRemoveFog();
    } else if (const auto layered = boardPieceHit.As<LayeredBoardPiece>()) {
      layered->ForceRemoveAllLayers();
    }
    CheckForWallsOnBoardPiece(boardPieceHit);
  }
  // Lets the sled's final wait go on. The carpet step below has no pause before it, so it still
  // runs ahead of the sled's destruction.
  _boardPiecesAlreadyHitBySled.erase(boardPieceHit);
  if (boardPieceHit && boardPieceHit->CanCarpetSpreadToBoardPiece() && _sledHasFrost &&
      _carpetController) {
    _carpetController->ForceSpreadCarpetToPiece(boardPieceHit);
  }
}

void Sled::CheckForWallsOnBoardPiece(Ref<Match3BoardPiece> boardPiece) {
  if (!_wallPiecesManager) return;
  _wallPiecesManager->DirectionDestroyWalls(
      boardPiece, SideCrossed(_sledConfiguration.sledDirection), /*forceDestroy=*/true);
}

Routine Sled::DelayedAuxiliarTileHit(Ref<AbstractTile> auxiliarTile) {
  co_await Seconds(_tileDestroyDelay);
  if (auxiliarTile) OnTileHitBySled(_sledConfiguration.sledDirection, auxiliarTile);
}

Routine Sled::DelayedBoardCovererDestruction(Ref<BoardCoverer> boardCoverer) {
  co_await Seconds(_tileDestroyDelay);
  if (boardCoverer) boardCoverer->ForceRemoveAllRemainingHits();
  _boardCoverersAlreadyHitBySled.erase(boardCoverer);
}

void Sled::OnSledMovementComplete() {
  FollowRide(false);
  StartRoutine(WaitForEffectToFinish());
}

// Listening has stopped by now, so the pending work can only shrink. Destroying the sled earlier
// would pull it from under routines that still use its members.
Routine Sled::WaitForEffectToFinish() {
  while (_tilesToDestroyCount > 0 || !_boardPiecesAlreadyHitBySled.empty() ||
         !_boardCoverersAlreadyHitBySled.empty()) {
    co_await NextFrame();
  }
  DestroySled();
}

void Sled::DestroySled() {
  BlockShuffle();
  Match3Logic::OnEndBoard.RemoveAll(this);
  RemoveAllListeners();
  Destroy(sceneObject);
}

}  // namespace quillmoor
