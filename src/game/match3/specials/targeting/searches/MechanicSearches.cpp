/*
 * Holds the searches for single board mechanics: coverers, carpet, buried symbols, layers, goal
 * entries and board characters. Each gathers cells or tiles from a registry, a board query or
 * another search, then filters and shuffles them through the shared base. The character and recipe
 * searches look up their components in Init, so they must be initialised before they are asked.
 */
#include "game/match3/specials/targeting/searches/MechanicSearches.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/queries/BoardQueries.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/specials/targeting/searches/NormalTileAISearch.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

TileList OffCarpet(AISearchResult found) {
  // Other searches judged these tiles by their own rules, so untargetable ones are removed first.
  // Then tiles on carpet go, as carpet has nothing to gain there.
  found.RemoveUntargetableTargets();
  std::erase_if(found.tiles, [](auto tile) { return Obstacles::IsCarpeted(tile->BoardPiece()); });
  return found.tiles;
}

bool IsPanel(Ref<AbstractTile> tile) {
  using enum Obstacles::Coverer;
  const Obstacles::Coverer coverer = Obstacles::CovererOf(tile);
  // A tree counts while it is waiting. Of the other coverers, Sled and Other count and the rest do
  // not.
  return coverer == Tree ? Obstacles::IsWaitingTree(tile) : coverer == Other || coverer == Sled;
}

}  // namespace

ENGINE_DESCRIBE(AuxiliarPanelAISearch) {}
ENGINE_DESCRIBE(ButterflyCarpetTileAISearch) {}
ENGINE_DESCRIBE(HiddenTileAISearch) {}
ENGINE_DESCRIBE(IlluminableAISearch) {}
ENGINE_DESCRIBE(DestroyTilePairAISearch) {}
ENGINE_DESCRIBE(CharacterAISearch) {}
ENGINE_DESCRIBE(CollectRecipeAISearch) {}

AISearchResult AuxiliarPanelAISearch::GetCandidates() {
  PieceList pieces;
  for (const auto& tile : AuxiliarTile::allAuxiliarTiles) {
    if (tile && IsPanel(tile)) pieces.push_back(tile->BoardPiece());
  }
  return ResultOf(std::move(pieces));
}

AISearchResult ButterflyCarpetTileAISearch::GetCandidates() {
  // Without carpet on the board nothing can spread, so no cell is worth a hit.
  if (!Obstacles::HasCarpet()) return {};
  // The temporary search has no controller, which is fine because listing candidates does not use
  // one.
  AISearchResult result(OffCarpet(BlockerTileAISearch().GetCandidates()));
  if (result.IsEmpty()) {
    NormalTileAISearch superChargers(TileSpawnInfo(TileTypeAsset::SUPER_CHARGER, false, 0));
    result.Add(OffCarpet(NormalTileAISearch().GetCandidates()));
    result.Add(OffCarpet(superChargers.GetCandidates()));
  }
  // Shuffled again, so that plain tiles and super chargers mix instead of staying in two blocks.
  return Shuffled(std::move(result.tiles));
}

AISearchResult HiddenTileAISearch::GetCandidates() {
  AISearchResult covering;
  for (const auto& symbol : Obstacles::BuriedSymbols()) {
    // Several cells may cover one symbol, and each of them is a candidate.
    covering.Add(Obstacles::StillCovering(symbol));
  }
  return ResultOf(std::move(covering.pieces));
}

AISearchResult IlluminableAISearch::GetCandidates() {
  PieceList pieces;
  for (const auto& piece : BoardQueries::GetBoardPieces<LayeredBoardPiece>()) {
    if (!piece->boardPieceCantBeTarget && piece->NumLayers > 0) pieces.push_back(piece);
  }
  // A layer alone is not enough: ResultOf still wants a free tile, a cover or an auxiliary tile on
  // the piece.
  return ResultOf(std::move(pieces));
}

void DestroyTilePairAISearch::Add(Shared<DestroyTilesPair> entry) {
  // Null entries stop here, so GetCandidates can read each entry it finds without a check,
  // provided the public list is filled with care elsewhere.
  if (entry) destroyTilePairs.push_back(std::move(entry));
}

void DestroyTilePairAISearch::Add(const DestroyTilesList& entries) {
  for (const auto& entry : entries) Add(entry);
}

// The order of the entries is their priority. With pending counts 0, 3 and 2 and no tile of the
// second on the board, the third entry supplies the result.
AISearchResult DestroyTilePairAISearch::GetCandidates() {
  for (const auto& entry : destroyTilePairs) {
    if (entry->Pending() < 1) continue;
    TileList tiles = BoardQueries::GetTilesOnBoard(
        TileSpawnInfo(entry->tileType, entry->isByColor, entry->tileColor, /*noBlocked=*/false,
                      /*noEmpty=*/false));
    std::erase_if(tiles, [this](auto tile) { return !IsValidTarget(tile->BoardPiece()); });
    if (!tiles.empty()) return Shuffled(std::move(tiles));
  }
  return {};
}

void CharacterAISearch::Init(Ref<AISearchController> owner) {
  Base::Init(owner);
  // Looked up once per Init; a character that joins later is missed until the next one.
  characterListeners = FindComponents<IBoardCharacterTargets>();
}

bool CharacterAISearch::IsValidTarget(Ref<Match3BoardPiece> piece) const {
  // Unlike the base rule, this accepts a moving tile, and a cover without a tile does not count.
  return piece && piece->Tile() && !piece->Tile()->cantBeTarget();
}

AISearchResult CharacterAISearch::GetCandidates() {
  PieceList pieces;
  for (const auto& listener : characterListeners) {
    const auto piece = listener ? listener->GetPieceToHit() : nullptr;
    if (IsValidTarget(piece)) pieces.push_back(piece);
  }
  return ResultOf(std::move(pieces));
}

DestroyTilesList CollectRecipeAISearch::FindRecipes() {
  DestroyTilesList recipes;
  for (const auto& character : FindComponents<IBoardCharacterTargets>()) {
    if (const auto recipe = character->GetTilesToCollect()) recipes.push_back(recipe);
  }
  return recipes;
}

void CollectRecipeAISearch::Init(Ref<AISearchController> owner) {
  Base::Init(owner);
  // Assigned, not appended, so a repeated Init does not double the recipes.
  destroyTileSearch.destroyTilePairs = FindRecipes();
  destroyTileSearch.Init(owner);
}

}  // namespace quillmoor
