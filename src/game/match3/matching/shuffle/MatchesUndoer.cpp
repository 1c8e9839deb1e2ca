/*
 * Clears ready-made matches by replacing their tiles with new ones of a colour that completes no
 * line through the cell. A pass runs the finder, gathers the cells that may change, then recolours
 * them one by one, so a later cell is checked against the colours just given to earlier ones. A
 * return of true means that matches were found, not that they are gone, since a cell with no
 * usable colour keeps its tile.
 */
#include "game/match3/matching/shuffle/MatchesUndoer.h"

#include "engine/system/Random.h"
#include "game/match3/board/BoardColorIslandsSeparator.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

// Power pieces keep their colour. Other special types change during board setup alone, and then
// just when they can have a colour and be matched; in a later shuffle only normal tiles do.
bool MayRecolor(Ref<AbstractTile> tile, bool isBoardSetup) {
  if (tile->isTrigger || (isBoardSetup && tile->isTileIgnoredByMatchSystems)) return false;
  if (tile->tileType == TileTypeAsset::NORMAL) return true;
  return isBoardSetup && tile->canHaveColor && tile->CanBeMatched();
}

// A broken tile comes back as a normal one, while other types are spawned again as they were.
int ExchangeNonNormalColorTiles(int tileType) {
  return tileType == TileTypeAsset::BROKEN_TILE_TILE_TYPE ? TileTypeAsset::NORMAL : tileType;
}

/// The colour of the pair two steps out when both directions are the same, else of the two sides.
int GetMatchingColorBetweenDirections(Ref<Match3BoardPiece> piece, int slotA, int slotB) {
  const auto first = piece->neighbors[slotA];
  if (!first || !first->Tile()) return 0;
  // With slots 2 and 2 this is the neighbour's own neighbour in slot 2; with 2 and 6 it is the
  // cell's other side. A result of 0 means that there is no matching pair.
  const auto second = (slotA == slotB ? first : piece)->neighbors[slotB];
  return second && first->Tile()->IsMatchWith(second->Tile()) ? first->Tile()->tileColor : 0;
}

std::vector<int> AllowedColors(Ref<Match3BoardPiece> piece) {
  std::vector<int> colors;
  for (const auto& entry :
       BoardColorIslandsSeparator::Instance()->GetBoardPieceAvailableRuleEntries(piece)) {
    if (entry->spawnWeight > 0) colors.push_back(entry->RuleTileColor());
  }
  return colors;
}

}  // namespace

bool MatchesUndoer::FindMatchesAndUndo(bool isBoardSetup) {
  _matchesFinder.tilesToIgnoreDuringMatch =
      Match3Manager::Instance()->BoardRenderer()->editorPlacedTiles;
  if (!_matchesFinder.FindMatches(true)) return false;

  // The cells are gathered before the first change, because recolouring destroys tiles that the
  // list of found matches still refers to.
  PieceList pieces;
  for (const auto& tile : *_matchesFinder.lastFoundMatches) {
    if (MayRecolor(tile, isBoardSetup)) pieces.push_back(tile->BoardPiece());
  }
  for (const auto& piece : pieces) Recolor(piece, isBoardSetup);
  return true;
}

void MatchesUndoer::Recolor(Ref<Match3BoardPiece> piece, bool isBoardSetup) {
  const int color = GetRandomColorFromAvailableOnes(AllowedColors(piece),
                                                    ComputeIgnoreColorListFromNeighbors(piece));
  if (color == 0) return;

  // The type has to be read before the old tile is destroyed.
  const int tileType = ExchangeNonNormalColorTiles(piece->Tile()->tileType);
  DestroyImmediate(piece->Tile()->sceneObject);
  const auto tile = Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTileAt(
      piece->BoardPosition, tileType, color);
  if (!tile) return;
  const auto renderer = tile->tileGraphicController->GetRendererComponent();
  if (renderer && !isBoardSetup) renderer->hasAppearEffect = false;
  OnNewTileSpawnedFromMatchesUndoer(tile);
}

std::set<int> MatchesUndoer::ComputeIgnoreColorListFromNeighbors(Ref<Match3BoardPiece> piece) {
  std::set<int> colors;
  for (const LinkType side : kOrthogonalLinks) {
    const int slot = static_cast<int>(side);
    colors.insert(GetMatchingColorBetweenDirections(piece, slot, slot));
    // Opposite slots lie 4 apart in a ring of 8, so slot 6 wraps round to 10 % 8 = 2.
    colors.insert(GetMatchingColorBetweenDirections(piece, slot, (slot + 4) % 8));
  }
  colors.erase(0);
  return colors;
}

int MatchesUndoer::GetRandomColorFromAvailableOnes(std::vector<int> allowed,
                                                   const std::set<int>& ignored) {
  // The list is a copy, so the caller's stays whole. Allowed {0, 1, 2, 3} with {2} ignored leaves
  // {1, 3} to pick from.
  std::erase_if(allowed, [&](int color) { return color <= 0 || ignored.contains(color); });
  return allowed.empty() ? 0 : Random::Pick(allowed);
}

}  // namespace quillmoor
