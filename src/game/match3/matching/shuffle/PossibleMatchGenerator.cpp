/*
 * Builds a possible move by finding three cells in a fitting shape and bringing three tiles of one
 * colour into them. The usable tiles are sorted into normal and power pieces, a shape is sought
 * around each in random order, and the colour is then chosen for the centre cell. Tiles that the
 * colour lacks are made by replacing others before the three are switched into place. The two
 * flags are stored first because the usability test reads them at every stage, and each failing
 * return comes before the board is touched.
 */
#include "game/match3/matching/shuffle/PossibleMatchGenerator.h"

#include "engine/system/Random.h"
#include "game/match3/board/BoardColorIslandsSeparator.h"
#include "game/match3/board/GameBoard.h"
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

constexpr std::size_t kTilesInShape = 3;

/// The two tiles that a centre tile would line up with after one step, as steps ahead and aside.
struct ShapeOffsets {
  int topLeftMostAhead, topLeftMostAside;
  int bottomRightMostAhead, bottomRightMostAside;
};
// The centre steps to (1, 0), so each pair completes a line there: aside 0, 1, 2; then -1, 0, 1;
// then -2, -1, 0; and last, straight on, ahead 1, 2, 3.
constexpr ShapeOffsets kShapes[] = {{1, 2, 1, 1}, {1, 1, 1, -1}, {1, -1, 1, -2}, {3, 0, 2, 0}};

// Turns a shape to face the step. For a step of row 0, column 1, ahead 1 and aside 2 give row -2,
// column 1; for row 1, column 0 they give row 1, column 2.
BoardCoord Offset(BoardCoord step, int ahead, int aside) {
  return {step.row * ahead - step.col * aside, step.col * ahead + step.row * aside};
}

/// The tiles of the commonest colour that the cell's island can produce, or else of any.
TileList ChooseColor(const TileList& tiles, Ref<Match3BoardPiece> piece) {
  std::map<int, TileList> byColor;
  for (const auto& tile : tiles) byColor[tile->tileColor].push_back(tile);

  const auto entries =
      BoardColorIslandsSeparator::Instance()->GetBoardPieceAvailableRuleEntries(piece);
  // Pairs compare by their first part, so a colour the island can spawn with one tile beats one it
  // can't with five. Size decides between equals, and on a full tie the lowest colour wins, as the
  // map is ordered.
  const auto rank = [&](const auto& group) {
    const bool canSpawn = std::ranges::any_of(entries, [&](const auto& entry) {
      return entry->randomColor || entry->color == group.first;
    });
    return std::pair(canSpawn, group.second.size());
  };
  // The list must not be empty, or there is no greatest element to read; the caller has made sure
  // of three tiles.
  return std::ranges::max_element(byColor, {}, rank)->second;
}

// Needs at least as many tiles as slots. Each tile taken is erased from the local copy, so it
// can't fill two slots.
void MoveIntoShape(TileList tiles, const PieceList& slots) {
  const auto* islands = BoardColorIslandsSeparator::Instance();
  for (const auto& slot : slots) {
    // A tile from the slot's own island is preferred; without one, the first that remains is used.
    auto chosen = std::ranges::find_if(tiles, [&](auto tile) {
      return islands->AreBoardPiecesInSameIsland(tile->BoardPiece(), slot);
    });
    if (chosen == tiles.end()) chosen = tiles.begin();
    const auto tile = *chosen;
    tiles.erase(chosen);

    // The old cell is noted before the switch, because afterwards both cells must have their
    // tile's position reset.
    const auto from = tile->BoardPiece();
    if (from == slot) continue;
    slot->Board->SwitchTiles(slot->Tile(), tile);
    from->ResetTilePosition();
    slot->ResetTilePosition();
  }
}

}  // namespace

bool PossibleMatchGenerator::GenerateMatch(bool isBoardSetup, bool allowUsingTriggerTiles,
                                           PieceList* piecesToReshuffle) {
  _isBoardSetup = isBoardSetup;
  _allowUsingTriggerTiles = allowUsingTriggerTiles;

  TileList normalTiles, triggerTiles;
  for (const auto& piece : Board->GetAllPiecesInBoard()) {
    if (!IsUsable(piece)) continue;
    (piece->Tile()->isTrigger ? triggerTiles : normalTiles).push_back(piece->Tile());
  }
  // Power pieces don't count here, since the colour and the three tiles come from the normal ones.
  if (normalTiles.size() < kTilesInShape) return false;

  PieceList slots = FindLocation(normalTiles);
  // A power piece's cell serves as centre when no normal tile's does. If such pieces are not
  // allowed, this list is empty and the search finds nothing.
  if (slots.empty()) slots = FindLocation(triggerTiles);
  if (slots.empty()) return false;

  for (const auto& slot : slots) {
    if (!allowUsingTriggerTiles || !piecesToReshuffle) break;
    if (std::ranges::count(*piecesToReshuffle, slot) == 0) piecesToReshuffle->push_back(slot);
  }
  // The first slot is the centre, so its island decides which colours rank as producible.
  TileList chosen = ChooseColor(normalTiles, slots.front());
  // This has to come before the move, which needs a tile for each of the three slots.
  CreateMissingTiles(chosen, normalTiles);
  MoveIntoShape(chosen, slots);
  return true;
}

bool PossibleMatchGenerator::IsUsable(Ref<Match3BoardPiece> piece) const {
  if (!piece || piece->IsEmpty() || piece->IsBlocked() || !piece->Tile()) return false;
  const auto tile = piece->Tile();
  if (_isBoardSetup && tile->isTileIgnoredByMatchSystems) return false;
  const bool isAllowedKind =
      tile->tileType == TileTypeAsset::NORMAL || (_allowUsingTriggerTiles && tile->isTrigger);
  return isAllowedKind && tile->CanBeMatched() && tile->IsUserMoveable();
}

PieceList PossibleMatchGenerator::FindLocation(TileList candidates) const {
  // Shuffling the copy varies where the move appears; the shapes around a given centre are tried
  // in a fixed order.
  Random::Shuffle(candidates);
  for (const auto& tile : candidates) {
    if (PieceList slots = FindShapeSlots(tile->BoardPiece()); !slots.empty()) return slots;
  }
  return {};
}

PieceList PossibleMatchGenerator::FindShapeSlots(Ref<Match3BoardPiece> center) const {
  for (const LinkType side : kOrthogonalLinks) {
    const BoardCoord step = Match3BoardPiece::linkOffsets[static_cast<int>(side)];
    const auto at = [&](int ahead, int aside) {
      return Board->FindPiece(center->BoardPosition + Offset(step, ahead, aside));
    };
    const auto different = at(1, 0);
    // The player would swap the centre with this cell, so its tile must be movable too and no wall
    // may stand between them.
    if (!IsUsable(different) || !center->Tile()->CanMoveThoughWall(true, center, different))
      continue;

    for (const ShapeOffsets& shape : kShapes) {
      const auto first = at(shape.topLeftMostAhead, shape.topLeftMostAside);
      const auto second = at(shape.bottomRightMostAhead, shape.bottomRightMostAside);
      if (IsUsable(first) && IsUsable(second)) return {center, first, second};
    }
  }
  return {};
}

void PossibleMatchGenerator::CreateMissingTiles(TileList& chosen,
                                                const TileList& normalTiles) const {
  const int color = chosen.front()->tileColor;
  for (const auto& other : normalTiles) {
    // With one tile of the colour, two others are replaced to reach three; with three or more
    // already, nothing is changed.
    if (chosen.size() >= kTilesInShape) return;
    if (other->tileColor == color) continue;

    const BoardCoord coord = other->BoardPiece()->BoardPosition;
    DestroyImmediate(other->sceneObject);
    // The board's own tiles are initialised by now, so this one must initialise itself.
    const auto tile = Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTileAt(
        coord, TileTypeAsset::NORMAL, color);
    const auto renderer = tile->tileGraphicController->GetRendererComponent();
    if (renderer && !_isBoardSetup) renderer->hasAppearEffect = false;
    OnNewTileSpawnedFromPossibleMatchGenerator(tile);
    chosen.push_back(tile);
    Log::Info("[PossibleMatchGenerator] Creating needed color: {}", tile->ToString());
  }
}

}  // namespace quillmoor
