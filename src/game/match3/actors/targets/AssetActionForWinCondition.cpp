/*
 * Picks the tiles that a board actor may take, mark or use as a model for spawning, by walking the
 * board in play and sorting its tiles into lists. Each GetTargets builds its lists afresh and
 * keeps nothing between calls. The two kinds for collect goals read the goal's data through
 * Entries, while the other two defined here ignore it. The direction of the walk sets the order of
 * the tiles within a list, and earlier lists are the better choices.
 */
#include "game/match3/actors/targets/AssetActionForWinCondition.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(AssetActionForWinCondition) { ENGINE_FIELDS(pairs); }
ENGINE_DESCRIBE(AbstractActionForWinCondition) {}
ENGINE_DESCRIBE(DestroyInmortalBlocker) {}
ENGINE_DESCRIBE(SpawnDefault) {}
ENGINE_DESCRIBE(StealDefault) {}
ENGINE_DESCRIBE(SpawnWinDestroyTiles) {}
ENGINE_DESCRIBE(StealWinDestroyTiles) {}

namespace {

/// Calls `visit` for each tile, rows outside and columns inside, or the other way round.
template <class Visit>
void Walk(const Ref<GameBoard>& board, bool byColumns, Visit visit) {
  if (!board) return;
  const int outer = byColumns ? board->numColumns : board->numRows;
  const int inner = byColumns ? board->numRows : board->numColumns;
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      // Item takes the row first, so the indices swap when columns are outside: by columns, a = 1
      // and b = 2 read row 2 of column 1.
      const auto piece = byColumns ? board->Item(b, a) : board->Item(a, b);
      const auto tile = piece ? piece->Tile() : nullptr;
      if (tile) visit(tile);
    }
  }
}

// Leaves out tiles that are already switching, matched, breaking or being destroyed, since they
// may be gone before the actor reaches them.
bool Untouched(const Ref<AbstractTile>& tile) {
  return !tile->cantBeTarget() && !tile->isTileSwitching && !tile->isDestroying &&
         !tile->IsMatched() && !tile->isBroken();
}

bool Fit(const Ref<AbstractTile>& tile) { return tile->tileType == 0 && Untouched(tile); }

// Accepts a list or a single pair; other data gives an empty list, so a caller that must have
// entries has to check the condition itself.
DestroyTilesList Entries(const Value& condition) {
  DestroyTilesList entries;
  if (const auto list = condition.TryAs<DestroyTilesList>()) return *list;
  if (const auto one = condition.TryAs<Shared<DestroyTilesPair>>()) entries.push_back(*one);
  return entries;
}

}  // namespace

TargetLists DestroyInmortalBlocker::GetTargets(const Value& /*condition*/) {
  const int kind = TileTypeAsset::Current()->GetTileByName("InmortalBlocker");
  std::vector<Ref<AbstractTile>> found;
  Walk(Match3Manager::CurrentBoard(), false, [&](const Ref<AbstractTile>& tile) {
    if (tile->tileType == kind) found.push_back(tile);
  });
  return {found};
}

TargetLists SpawnDefault::GetTargets(const Value& /*condition*/) {
  std::vector<Ref<AbstractTile>> found;
  Walk(Match3Manager::CurrentBoard(), true, [&](const Ref<AbstractTile>& tile) {
    // Looser than Fit: a plain tile that is switching or already matched still counts here.
    if (tile->tileType == 0 && !tile->cantBeTarget()) found.push_back(tile);
  });
  return {found};
}

TargetLists SpawnWinDestroyTiles::GetTargets(const Value& condition) {
  if (!condition.Is<DestroyTilesList>() && !condition.Is<Shared<DestroyTilesPair>>())
    throw std::invalid_argument("The goal's data is no list of tiles to collect");
  std::vector<Ref<AbstractTile>> found;
  const auto renderer = Match3Manager::CurrentBoardRenderer();
  for (const auto& entry : Entries(condition)) {
    // An entry by colour yields the matching tiles on the board, while an entry by type yields the
    // renderer's template, which shows what to spawn and has no place on the board. Without a
    // renderer, entries by type add nothing.
    if (entry->isByColor) {
      Walk(Match3Manager::CurrentBoard(), true, [&](const Ref<AbstractTile>& tile) {
        if (tile->tileColor == entry->tileColor && Untouched(tile)) found.push_back(tile);
      });
    } else if (renderer) {
      if (const auto shown = renderer->FindTileTemplate(entry->tileType)) found.push_back(shown);
    }
  }
  return {found};
}

TargetLists StealWinDestroyTiles::GetTargets(const Value& condition) {
  const DestroyTilesList entries = Entries(condition);
  PossibleMatchList moves;
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->matchesController)
    Match3Manager::Instance()->matchesController->FindPossibleMatches(moves, true);
  // Points into `moves`, which must therefore not change or go away while `kept` is in use.
  std::vector<const PossibleMatch*> kept;
  for (const auto& entry : entries) {
    for (const PossibleMatch& move : moves) {
      const auto& tile = move.toMoveTile;
      if (!tile) continue;
      // Only the tile to be moved is compared with the entry; the other tiles of a kept move are
      // taken later without this test.
      const bool wanted = entry->isByColor ? tile->tileColor == entry->tileColor
                                           : tile->tileType == entry->tileType &&
                                                 tile->tileColor == entry->tileColor;
      if (wanted) kept.push_back(&move);
    }
  }
  std::vector<Ref<AbstractTile>> inMoves, goals, plain;
  Walk(Match3Manager::CurrentBoard(), true, [&](const Ref<AbstractTile>& tile) {
    // Tiles are added once for each entry and may be in several lists: with 2 entries a fit plain
    // tile stands twice in `plain`. With no entries the three lists stay empty.
    for (const auto& entry : entries) {
      for (const PossibleMatch* move : kept) {
        for (const auto& matchable : move->matcheableTiles) {
          if (matchable == tile && Untouched(tile)) inMoves.push_back(tile);
        }
      }
      const bool goal = entry->isByColor ? tile->tileColor == entry->tileColor
                                         : tile->tileColor == entry->tileColor &&
                                               tile->tileType == entry->tileType;
      // Fit admits only type 0, so an entry by type adds goals here only when its own type is 0.
      if (Fit(tile) && goal) goals.push_back(tile);
      if (Fit(tile)) plain.push_back(tile);
    }
  });
  return {inMoves, goals, plain};
}

}  // namespace quillmoor
