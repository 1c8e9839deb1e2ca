/*
 * Works out which tiles a boost may act on, both for boosts used during play and for those placed
 * before a level. A request starts from the board's tiles, the lit cells or the basic-family
 * search, and then drops tiles by fog, targetability, spawn zones or the level's goals. The
 * boost's name picks the branch, and darkness changes the pre-level one. Zones and lit cells are
 * looked up anew on each request.
 */
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/specials/targeting/searches/NormalTileAISearch.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/NormalTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

// Matching is exact and case-sensitive, so a name in any other spelling counts as not listed.
bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::count(names, name) > 0;
}

AISearchResult Targetable(AISearchResult result) {
  result.RemoveUntargetableTargets();
  return result;
}

AISearchResult HittableTiles(bool reachesIntoFog) {
  AISearchResult result(AbstractAISearch::BoardTiles());
  result.RemoveUntargetableTargets(/*addSecondSearchTargets=*/true);
  // A tile that does not accept in-game boosts survives only if reachesIntoFog is set and its
  // piece has active fog. The ice pick can thus aim at a fogged tile that the cross clear leaves
  // out.
  std::erase_if(result.tiles, [reachesIntoFog](Ref<AbstractTile> tile) {
    return !tile->canBeHitByInGameBoosts &&
           !(reachesIntoFog && Obstacles::HasActiveFog(tile->BoardPiece()));
  });
  return result;
}

/// The level's zones, if they hold for this request.
SpawnZones ZonesInForce(bool useSpawnZones) {
  // Either the request asks for the zones or the level imposes them through its own flag.
  // Otherwise a blank SpawnZones is returned, which Confine treats as no restriction.
  const SpawnZones zones = SpawnZones::Find();
  return useSpawnZones || zones.controlPowerUpSpawnPoints ? zones : SpawnZones();
}

TileList LitTiles() {
  TileList tiles;
  for (const auto& piece : Obstacles::LitPieces()) {
    // A lit cell may hold no tile, and the later filters read through each entry.
    if (piece->Tile()) tiles.push_back(piece->Tile());
  }
  return tiles;
}

}  // namespace

AISearchResult AISearchController::GetIcePickTargets() { return HittableTiles(true); }
AISearchResult AISearchController::GetCrossClearTargets() { return HittableTiles(false); }

AISearchResult AISearchController::GetDefaultBoostTargets() {
  TileList tiles = AbstractAISearch::BoardTiles();
  // The kinds are compared by the name found for the tile type index, so renaming one in the tile
  // type asset would let it through.
  std::erase_if(tiles, [](Ref<AbstractTile> tile) {
    const std::string& kind = TileTypeAsset::Current()->GetNameByIndex(tile->tileType);
    return tile.Is<AuxiliarTile>() || IsOneOf(kind, {"Splitters", "SnowCone", "PetitFour"});
  });
  return Targetable(AISearchResult(tiles));
}

AISearchResult AISearchController::GetValidBoostTargets(std::string_view boostType,
                                                        bool useSpawnZones) {
  if (boostType == "IcePick") return GetIcePickTargets();
  if (boostType == "CrossClear") return GetCrossClearTargets();
  auto plainTiles = NormalTileAISearch::ForBasicFamily();
  if (boostType == "ColorClear") return Targetable(plainTiles.GetCandidates());
  if (!IsOneOf(boostType, {"DoubleButterfly", "Rainbow", "ExtenderBomb", "BombAndLineClear",
                           "ExtenderButterfly"})) {
    return GetDefaultBoostTargets();
  }
  // Unlike ColorClear, these five boosts leave out fogged tiles and obey the spawn zones.
  const TileList tiles = plainTiles.GetCandidatesWithoutFog().tiles;
  return Targetable(AISearchResult(ZonesInForce(useSpawnZones).Confine(tiles)));
}

AISearchResult AISearchController::GetAllPreLevelBoostTargets(std::string_view boostType,
                                                              bool useSpawnZones) {
  const bool placesPieces = IsOneOf(boostType, {"BombAndLineClear", "Rainbow", "ExtenderBomb",
                                                "DoubleButterfly", "WinStreakBoosts"});
  // Only boosts that place pieces are held to zones; the others carry a blank set even if the
  // caller asked for zones.
  const SpawnZones zones = placesPieces ? ZonesInForce(useSpawnZones) : SpawnZones();
  if (!Obstacles::HasDarkness()) {
    if (!placesPieces) return GetDefaultBoostTargets();
    return AISearchResult(
        zones.Confine(NormalTileAISearch::ForBasicFamily().GetCandidatesWithoutFog().tiles));
  }

  TileList lit = LitTiles();
  // In darkness the zones are used only if both the spawn points and the lit cells number at least
  // CURRENT_PRE_BOOST_LIMIT. Otherwise the choice falls to lit normal tiles without regard to
  // zones.
  if (std::ssize(zones.spawnPoints) >= CURRENT_PRE_BOOST_LIMIT &&
      std::ssize(Obstacles::LitPieces()) >= CURRENT_PRE_BOOST_LIMIT) {
    return AISearchResult(zones.Confine(lit));
  }
  const TileList wanted = GetWinConditionSearchTargets();
  std::erase_if(lit, [&](Ref<AbstractTile> tile) {
    return !tile.Is<NormalTile>() || tile->BoardPiece()->GetIfBoardPieceHasFog() ||
           std::ranges::count(wanted, tile) > 0;
  });
  return AISearchResult(lit);
}

}  // namespace quillmoor
