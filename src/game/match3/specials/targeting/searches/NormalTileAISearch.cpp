/*
 * Finds tiles by description and serves as the base for searches of one kind. GetTileInfo picks
 * the given description or the class's default, GetCandidatesByTileInfo queries the board with it,
 * and ValidTiles filters the answer through the virtual IsValidTarget. A derived search can
 * therefore change the description, the query or the rule and keep the rest. The coin and power-up
 * variants go one step further and return neighbours of the tiles they start from.
 */
#include "game/match3/specials/targeting/searches/NormalTileAISearch.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/queries/BoardQueries.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(NormalTileAISearch) {}
ENGINE_DESCRIBE(BlockerTileAISearch) {}
ENGINE_DESCRIBE(TriggerTileAISearch) {}
ENGINE_DESCRIBE(CoinTileAISearch) {}
ENGINE_DESCRIBE(PipeSpawnerTileAISearch) {}
ENGINE_DESCRIBE(PipeTileAISearch) {}
ENGINE_DESCRIBE(QuickSandAISearch) {}
ENGINE_DESCRIBE(PowerUpAdjacentTileAISearch) {}

NormalTileAISearch NormalTileAISearch::ForBasicFamily() {
  return NormalTileAISearch(
      TileSpawnInfo(TileTypeAsset::FAMILY_BASIC, /*noBlocked=*/true, /*noEmpty=*/true, true));
}

void NormalTileAISearch::Init(TileSpawnInfo description, Ref<AISearchController> owner) {
  // Stored before the virtual one-argument Init runs, so an override of that Init already sees the
  // description.
  tileInfo = std::move(description);
  Init(owner);
}

// GetTileInfo evaluates this even when a description is set, because value_or computes its
// argument first. An override must therefore work at any time.
TileSpawnInfo NormalTileAISearch::GetDefaultTileInfo() const {
  return TileSpawnInfo(TileTypeAsset::NORMAL, /*byColor=*/false, 0);
}

TileSpawnInfo NormalTileAISearch::DescribeKind(std::string_view kindName) {
  // The name is resolved against the current asset on each call, so nothing is kept when that
  // asset changes.
  return TileSpawnInfo(TileTypeAsset::Current()->GetTileByName(kindName), /*byColor=*/false, 0,
                       /*noBlocked=*/false, /*noEmpty=*/false);
}

TileList NormalTileAISearch::GetCandidatesByTileInfo() const {
  return BoardQueries::GetTilesOnBoard(GetTileInfo());
}

bool NormalTileAISearch::WillTileBeDestroyed(Ref<AbstractTile> tile) {
  // A broken tile with one layer is as good as gone; with two layers it survives the hit and stays
  // a target.
  return tile->isBroken() && Obstacles::LayersOf(tile) < 2;
}

bool NormalTileAISearch::IsValidTarget(Ref<Match3BoardPiece> piece) const {
  const auto tile = piece ? piece->Tile() : nullptr;
  // Stricter than the base rule: a cover without a usable tile does not count. A tile in a found
  // match does pass, though.
  return tile && !tile->IsMoving() && !tile->isDestroying && !piece->boardPieceCantBeTarget &&
         !tile->cantBeTarget() && !WillTileBeDestroyed(tile);
}

TileList NormalTileAISearch::ValidTiles() const {
  TileList tiles = GetCandidatesByTileInfo();
  std::erase_if(tiles, [this](auto tile) { return !IsValidTarget(tile->BoardPiece()); });
  return tiles;
}

AISearchResult NormalTileAISearch::GetCandidatesWithoutFog() const {
  TileList tiles = ValidTiles();
  std::erase_if(tiles, [](auto tile) { return Obstacles::HasActiveFog(tile->BoardPiece()); });
  return Shuffled(std::move(tiles));
}

// Starts from the unfiltered query, because ValidTiles would already drop the covered and dark
// cells wanted here.
AISearchResult NormalTileAISearch::GetCandidatesWithFogAndDarkness() const {
  TileList tiles = GetCandidatesByTileInfo();
  std::erase_if(tiles, [](Ref<AbstractTile> tile) {
    const auto piece = tile->BoardPiece();
    if (!piece || !piece->Tile()) return true;
    const bool isHidden = piece->IsCovered() || piece->GetIfBoardPieceHasDarkness();
    // A tile that refuses to be a target is still kept if cover or darkness lies over it.
    if (tile->cantBeTarget() && !isHidden) return true;
    return tile->IsMoving() && tile->isDestroying && WillTileBeDestroyed(tile);
  });
  return Shuffled(std::move(tiles));
}

bool NormalTileAISearch::IsValidTriggerTileNeighbor(Ref<Match3BoardPiece> piece,
                                                    LinkType linkType) const {
  const auto neighbor = piece->links[static_cast<int>(linkType)];
  // The neighbour must be a valid target itself, so a power piece that is moving or being
  // destroyed does not count.
  return IsValidTarget(neighbor) && neighbor->Tile()->isTrigger;
}

AISearchResult NormalTileAISearch::GetCandidatesNextToPowerupTiles() {
  TileList tiles = ValidTiles();
  std::erase_if(tiles, [this](Ref<AbstractTile> tile) {
    // One side with a power piece is enough to keep the tile.
    return std::ranges::none_of(kOrthogonalLinks, [&](LinkType side) {
      return IsValidTriggerTileNeighbor(tile->BoardPiece(), side);
    });
  });
  return tiles.empty() ? GetCandidates() : Shuffled(std::move(tiles));
}

TileSpawnInfo BlockerTileAISearch::GetDefaultTileInfo() const {
  return TileSpawnInfo("Blocker", /*noBlocked=*/false, /*noEmpty=*/false, /*noTargets=*/false);
}

TileList BlockerTileAISearch::GetCandidatesByTileInfo() const {
  TileList tiles = Base::GetCandidatesByTileInfo();
  if (tileInfo) {
    // The query may return more kinds than the one described, so the kind is compared exactly.
    // Without a description, blockers of all kinds stay.
    std::erase_if(tiles, [this](auto tile) { return tile->tileType != tileInfo->tileType; });
  }
  return tiles;
}

AISearchResult CoinTileAISearch::GetCandidates() {
  const auto holdsCoin = [](Ref<Match3BoardPiece> piece) {
    return piece && Obstacles::IsCoin(piece->Tile());
  };
  PieceList gaps;
  for (const auto& coin : ValidTiles()) {
    const auto below = coin->BoardPiece()->Bottom();
    // A coin already resting on a coin has nothing to gain, and one without a cell below cannot
    // fall.
    if (!below || holdsCoin(below)) continue;
    // Clearing the cell lets the coin drop into it, so the coins that matter are those below, left
    // and right of that cell.
    if (holdsCoin(below->Bottom()) || holdsCoin(below->Left()) || holdsCoin(below->Right())) {
      gaps.push_back(below);
    }
  }
  // The gaps have not been checked yet; ResultOf applies IsValidTarget to them.
  return ResultOf(std::move(gaps));
}

TileSpawnInfo PipeTileAISearch::GetDefaultTileInfo() const {
  TileSpawnInfo description = DescribeKind("Pipe");
  // A pipe is found by kind and colour together, so the colour has to be filled in as well.
  description.isByColor = true;
  description.tileColor = ColorsAsset::Current()->GetIndex("Pipe");
  return description;
}

AISearchResult PowerUpAdjacentTileAISearch::GetCandidates() {
  TileList tiles;
  for (const AISearchTarget& spawned : spawnedTiles) {
    // A target may be a bare cell, or its tile may have left the board; neither has neighbours to
    // offer.
    if (!spawned.tile || !spawned.tile->BoardPiece()) continue;
    for (const auto side : {LinkType::Bottom, LinkType::Top, LinkType::Left, LinkType::Right}) {
      const auto neighbor = spawned.tile->BoardPiece()->links[static_cast<int>(side)];
      if (IsValidTarget(neighbor)) tiles.push_back(neighbor->Tile());
    }
  }
  return Shuffled(std::move(tiles));
}

}  // namespace quillmoor
