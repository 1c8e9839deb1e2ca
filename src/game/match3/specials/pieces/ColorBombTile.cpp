/*
 * Picks the one colour that a color bomb goes for and gathers the tiles of that colour. The start
 * of a swap stores the neighbour's colour, its end destroys the piece, and the firing call of
 * TileDestroy runs the ability, which launches the effect or hands a combined pair to the
 * controller. Both target getters read destroyColor, so it must be settled before they are called.
 * Removal waits for a TileDestroy call that does not fire.
 */
#include "game/match3/specials/pieces/ColorBombTile.h"

#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/specials/combinations/TriggersCombinedController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

TileList Claim(TileList tiles, int color) {
  std::erase_if(tiles, [color](auto tile) { return !TriggerTile::IsValidTarget(tile, color); });
  // The mark also keeps magnets from offering the tile, as they check cantBeTarget(). It is not
  // lifted here, so fetching the targets is more than a read.
  for (const auto& tile : tiles) tile->SetCantBeTarget(true);
  return tiles;
}

}  // namespace

ENGINE_DESCRIBE(ColorBombTile) {}

void ColorBombTile::InitComponent() {
  Base::InitComponent();
  // 0 means no colour: swapped with another color bomb, this piece stores 0 and TriggerTileAbility
  // has to choose.
  tileColor = 0;
  rainbowTriggerAbsorbed = true;
}

bool ColorBombTile::CanTileInteractInSwap(Ref<AbstractTile> swappedTile) {
  return swappedTile && swappedTile->canInteractWithTriggerTiles &&
         swappedTile->canInteractWithRainbowSnowflake;
}

void ColorBombTile::RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) {
  if (isMossTarget) return;
  Base::RaiseEventTileSwitchAnimBegan(neighborTile);
  if (CanTileInteractInSwap(neighborTile)) {
    destroyColor = neighborTile->tileColor;
    SetIsMatched(true);
    SetAffectedByGravity(false);
    // Keeps the neighbour out of a match of its own now that this piece has claimed the swap.
    neighborTile->SetCanBeMatched(false);
    neighborTile->rainbowTriggerAbsorbed = true;
  } else if (!triggerMatchesWhenSwitched) {
    canSwitchBackOnMatchFail = true;
  }
}

void ColorBombTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  if (isMossTarget) return;
  Base::RaiseEventTileSwitchAnimEnded(neighborTile);
  if (!neighborTile || (IsSetOffBy(neighborTile) && CanTileInteractInSwap(neighborTile))) {
    SetIsMatched(true);
    Destroy();
  } else if (cachedCollider) {
    cachedCollider->SetEnabled(true);
  }
}

void ColorBombTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                bool useBulkFxSound) {
  if (Fires(useEffect)) {
    isDestroying = true;
    // Raised before the ability, so handlers see destroyColor as the swap left it; the ability may
    // still replace it.
    OnColorBombTileDestroyed(this);
    TriggerTileAbility();
    return;
  }
  if (_isInFinalDestroyStage) return;
  ReportSwappedPair(Reporter::TappedFirst);
  // Looks up the neighbours through the piece's cell, so it comes before the base call.
  PokeNeighbors();
  Base::TileDestroy(false, usePoints, useSound, useBulkFxSound);
}

void ColorBombTile::PokeNeighbors() {
  const Ref<Match3BoardPiece> piece = BoardPiece();
  if (!piece) return;
  for (const LinkType side : kOrthogonalLinks) {
    const auto neighbor = piece->GetNeighbor(side);
    const auto tile = neighbor ? neighbor->Tile() : nullptr;
    if (!tile || !tile->hasNeighboursListeners()) continue;
    // The mark is joined as text: an existing mark of 7 and an identifier of 42 give 742. It is
    // set before the launch so that the listener can read it.
    tile->SetDestroyedBy(destroyedBy() + std::to_string(GetTileGUID()));
    tile->cachedNeighboursListener->NeighborForceLaunch(piece, this);
  }
}

void ColorBombTile::TriggerTileAbility() {
  Base::TriggerTileAbility();
  if (destroyColor == 0 || !CheckIfColorInBoard(destroyColor)) destroyColor = ChooseDestroyColor();
  if (!isTriggerCombined) return SpawnEffect();
  // Read before the combination runs, so the event below names the same partner whatever the
  // controller changes.
  const Ref<AbstractTile> partner = theOtherTileSwitched;
  Match3Manager::Instance()->triggersCombinedController->TriggerCombinedTilesLogic(this, partner);
  OnColorBombCombinedWithAnotherPowerup(this, partner.As<TriggerTile>());
}

int ColorBombTile::ChooseDestroyColor() {
  const auto spawner = Match3Manager::Instance()->probabilisticSpawnController;
  std::vector<int>& plain = spawner->TileColorCountNormal;
  const bool hasPlainTiles = std::accumulate(plain.begin(), plain.end(), 0) >= 1;
  // The special counts serve only when there is not a single plain tile.
  std::vector<int>& counts = hasPlainTiles ? plain : spawner->TileColorCountSpecial;

  const int most = counts.empty() ? 0 : std::ranges::max(counts);
  if (most < 1) return 0;
  std::vector<int> commonest;
  for (int color = 0; color < std::ssize(counts); ++color) {
    if (counts[color] == most) commonest.push_back(color);
  }
  const int chosen = Random::Pick(commonest);
  // This refers to the spawner's own counts, so the next choice sees the change. With counts of 0,
  // 4, 7 and 7, colour 2 or 3 is drawn; if it is 2, they become 0, 4, 0 and 7, and the next bomb
  // gets 3. CrystalBombTile reads the plain counts too.
  counts[chosen] = 0;
  return chosen;
}

TileList ColorBombTile::GetTargetTilesByColor() {
  return Claim(Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard(), destroyColor);
}

TileList ColorBombTile::GetTargetNormalTiles() {
  TileList plainTiles;
  board->GetAllTilesOfTypeInBoard(TileTypeAsset::NORMAL, plainTiles);
  return Claim(std::move(plainTiles), destroyColor);
}

}  // namespace quillmoor
