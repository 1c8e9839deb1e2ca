/*
 * Takes over a rectangle of cells, turns play around it into hits, and gives the cells back when
 * it is destroyed. Cover collects the cells, blocks them, traps their tiles and puts auxiliary
 * tiles in their place. Listeners on the outer cells report neighbouring matches and destructions,
 * while effects and direct hits come in through HitCover. Matches, colour bombs and effects are
 * each checked against a history before they reach HitMatchAwareBoardCoverer, which the concrete
 * kind supplies.
 */
#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(MatchAwareBoardCoverer) {}

// Covering and uncovering.

bool MatchAwareBoardCoverer::Cover(const MatchAwareBoardCovererConfiguration& area) {
  if (!CollectAffectedBoardPieces(area)) return false;
  _isMagnetPriority = area.isMagnetPriority;
  // Blocking must come before the auxiliary tiles are spawned, because it traps the tile it finds
  // in each cell and would otherwise trap the auxiliary one.
  BlockAllAffectedTilesAndPieces();
  _centerPosition = CalculateCenterPosition();
  SpawnAuxiliarTileAndPlaceIt();
  return true;
}

bool MatchAwareBoardCoverer::CoverOrWarn(const MatchAwareBoardCovererConfiguration& area,
                                         std::string_view what) {
  if (Cover(area)) return true;
  Log::Warning("No {} can be placed at [{},{}]", what, area.rowOrigin, area.columnOrigin);
  return false;
}

bool MatchAwareBoardCoverer::CollectAffectedBoardPieces(
    const MatchAwareBoardCovererConfiguration& area) {
  const auto level = Match3Manager::Instance();
  if (!level) return false;
  // The whole rectangle is looked up before anything is changed, so a cell that is not found
  // leaves the coverer and the board as they were.
  PieceList pieces;
  for (int row = 0; row < area.height; ++row) {
    for (int col = 0; col < area.width; ++col) {
      const auto piece =
          level->gameBoard()->FindPiece({area.rowOrigin + row, area.columnOrigin + col});
      if (!piece) return false;
      pieces.push_back(piece);
    }
  }

  const auto isOwn = [&](Ref<Match3BoardPiece> piece) { return std::ranges::count(pieces, piece); };
  for (const auto& piece : pieces) {
    // Has to be tested before AddToCoverer, which sets coveredBy. The flags saved here are the
    // ones that unblocking puts back.
    if (!piece->coveredBy) {
      _affectedPieces.push_back({piece, piece->allowTileFalling, piece->IsBlocked()});
    }
    AddToCoverer(piece);
    // A cell with four neighbours under the same coverer touches nothing outside and needs no
    // listener. In a 3x3 area that is the middle cell alone; in a 2x2 area all four cells listen.
    const bool isInside = std::ranges::count_if(piece->OrthogonalNeighbors(), isOwn) == 4;
    if (!isInside) AddNeighbourMatchesListener(piece);
  }
  // A width or height of zero or less covers nothing and counts as a failure.
  return !pieces.empty();
}

void MatchAwareBoardCoverer::BlockAllAffectedTilesAndPieces() {
  for (const PanelCachedPieceProperties& cell : _affectedPieces) {
    cell.piece->SetIsBlocked(true);
    cell.piece->allowTileFalling = false;
    if (cell.piece->Tile()) Trap(cell.piece->Tile());
  }
}

void MatchAwareBoardCoverer::Trap(Ref<AbstractTile> tile) {
  // The settings are stored before the lines below change them, so that ResetTile can bring back
  // the tile's own.
  _trappedTiles.push_back({tile, TileSettingsCache(tile)});
  tile->LockUnderCover();
  tile->SetCantBeTarget(true);
  if (tile->gravity) tile->gravity->SetAffectedByGravity(false);
  if (const auto blocker = tile.As<BlockerTile>()) blocker->hasColateralHits = false;
}

void MatchAwareBoardCoverer::UnblockAllAffectedTilesAndPieces() {
  // The flag is set at the first call, so later calls, such as the one from OnDestroy, do nothing.
  if (std::exchange(_unblockedAffectedTiles, true)) return;
  const auto level = Match3Manager::Instance();
  if (!level || !level->logic) return;  // The whole board is going.

  // Cells that are already gone are dropped, since the loops below use each piece without a check.
  std::erase_if(_affectedPieces, [](const auto& cell) { return !cell.piece; });
  for (const PanelCachedPieceProperties& cell : _affectedPieces) {
    cell.piece->allowTileFalling = cell.allowTileFalling;
    cell.piece->SetIsBlocked(cell.isBlocked);
  }
  // A second pass, so that no cell updates its links while another one from the list is still
  // blocked.
  for (const PanelCachedPieceProperties& cell : _affectedPieces) {
    cell.piece->UpdateLinks();
    RemoveFromCoverer(cell.piece);
  }
  for (const auto& [tile, settings] : _trappedTiles) {
    // An auxiliary tile has had its place.
    if (tile && tile->BoardPiece()) tile->BoardPiece()->SetTile(tile);
    settings.ResetTile();
  }
  level->logic->TryCheckStableBoard();
}

void MatchAwareBoardCoverer::BlockShuffle() {
  // One lock at most is taken per coverer, to match the single release in OnDestroy.
  if (std::exchange(_blocked, true)) return;
  Match3Manager::Instance()->boardShuffleController->BlockShuffle(this);
}

void MatchAwareBoardCoverer::OnDestroy() {
  // The listeners go first, so that the tiles destroyed further down no longer report to this
  // coverer.
  RemoveAllListeners();
  const auto level = Match3Manager::Instance();
  if (!level) return;
  // The shuffle lock is released before the early return below, so it does not outlast the
  // coverer.
  if (_blocked && level->boardShuffleController)
    level->boardShuffleController->UnblockShuffle(this);
  // A board that is being taken down with its coverers needs nothing back.
  if (!std::ranges::all_of(_affectedPieces, [](const auto& cell) { return bool(cell.piece); }))
    return;
  UnblockAllAffectedTilesAndPieces();
  // The trapped tiles are back in their cells by now, and the auxiliary tiles can go.
  for (const auto& tile : auxiliarTiles) {
    if (tile && level->match3TurnDirector) level->match3TurnDirector->NewDestroyTile(tile);
  }
}

// Hits.

void MatchAwareBoardCoverer::AddNeighbourMatchesListener(Ref<Match3BoardPiece> piece) {
  const auto listener = piece->sceneObject->AddComponent<NeighbourMatchesListener>();
  listener->OnNeighborTileDestroy.Add(this, &Self::HandleOnNeighborTileDestroy);
  listener->OnNeighborTileMatched.Add(this, &Self::HandleOnNeighborTileMatched);
  _listeners.push_back(listener);
}

void MatchAwareBoardCoverer::RemoveAllListeners() {
  // The list is emptied before the loop, and a listener may be gone already.
  for (const Listener& listener : std::exchange(_listeners, {})) {
    if (!listener) continue;
    RemoveAll(this, listener->OnNeighborTileDestroy, listener->OnNeighborTileMatched);
    Destroy(listener);
  }
}

void MatchAwareBoardCoverer::HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                                         Ref<AbstractTile> tile) {
  if (!tile || !tile->IsMatched() || tile->matchedWithTiles->size() < 3) return;
  if (TileTypeAsset::Current()->GetTileFamily(tile->tileType) == "Blocker") return;
  const auto match = tile->GetMyMatch();
  // A match with several tiles beside the coverer is reported for each of them, but its UID enters
  // the set for its colour once. For three such tiles the first insert succeeds and hits, and the
  // other two fail. The direction is that of the first tile reported.
  if (match && _matchesByColorHitHistory[tile->tileColor].insert(match->GetUID()).second) {
    HitMatchAwareBoardCoverer(GetDirectionOfHit(tile->BoardPiece()), nullptr);
  }
}

void MatchAwareBoardCoverer::HandleOnNeighborTileDestroy(Listener listener,
                                                         Ref<Match3BoardPiece> tilePiece,
                                                         Ref<AbstractTile> tile) {
  if (!tile || tile->rainbowTriggerAbsorbed) return;
  // The listener sits on a covered cell, so this looks at fog over the coverer and not over the
  // destroyed tile.
  if (listener->GetComponent<Match3BoardPiece>()->CoveredByFog()) return;
  const std::string cause = tile->destroyedBy();
  // The full cause string is the key: one bomb that clears five neighbours hits once, and a cause
  // with a different ending hits again. Other causes are ignored here.
  if (cause.starts_with("ColorBomb") && _colorBombsAlreadyHitBy.insert(cause).second) {
    HitMatchAwareBoardCoverer(GetDirectionOfHit(tilePiece), nullptr);
  }
}

void MatchAwareBoardCoverer::HitCover(bool) {
  // No history is kept for these, so every call is a hit.
  HitMatchAwareBoardCoverer(TrayHitDirection::None, nullptr);
}

void MatchAwareBoardCoverer::HitCover(Ref<ZRDestroyEffect> effect) {
  // An effect that reaches several cells of the coverer counts once. A null effect is entered like
  // any other and has no direction.
  if (_destroyEffectsAlreadyHitBy.insert(effect).second) {
    HitMatchAwareBoardCoverer(GetDirectionOfEffect(effect), effect);
  }
}

TrayHitDirection MatchAwareBoardCoverer::GetDirectionOfEffect(Ref<ZRDestroyEffect> effect) const {
  return GetDirectionOfHit(effect ? effect->ownerBoardPiece() : nullptr);
}

}  // namespace quillmoor
