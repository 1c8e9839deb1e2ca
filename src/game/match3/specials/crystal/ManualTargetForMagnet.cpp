/*
 * Offers one tile to the crystal bombs that look for manual targets. The search event reaches
 * Offer, which adds the tile to the bomb's list; the choice event reaches HandleOnChosen, which
 * drops the tile if a hit would use it up. Both are static events shared by all bombs, and
 * DestroyManualTargetForMagnet ends the listening.
 */
#include "game/match3/specials/crystal/ManualTargetForMagnet.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(ManualTargetForMagnet) { ENGINE_FIELDS(UseTileLayer); }

void ManualTargetForMagnet::InitializeManualTargetForMagnet() {
  if (!_ownerTile) LoadOwnerTile();
}

void ManualTargetForMagnet::LoadOwnerTile() {
  // Takes the handler off the previous tile before another is looked up.
  LetGoOfOwner();
  _ownerTile = GetComponent<AbstractTile>();
  if (const auto piece = GetComponent<Match3BoardPiece>(); piece && !_ownerTile) {
    _ownerTile = piece->Tile();
  }
  if (!_ownerTile) return;
  _ownerTile->OnTileDestroyed.Add(this, &Self::DestroyManualTargetForMagnet);
  // The exchange returns the old value, so the handlers are added the first time only. Added
  // twice, Offer would list the tile twice.
  if (std::exchange(_listensToCrystalBombs, true)) return;
  CrystalBombTile::OnCrystalBombSeeksManualTargets.Add(this, &Self::Offer);
  CrystalBombTile::OnCrystalBombChooseManualTarget.Add(this, &Self::HandleOnChosen);
}

void ManualTargetForMagnet::DestroyManualTargetForMagnet() {
  RemoveAll(this, CrystalBombTile::OnCrystalBombSeeksManualTargets,
            CrystalBombTile::OnCrystalBombChooseManualTarget);
  _listensToCrystalBombs = false;
  LetGoOfOwner();
}

void ManualTargetForMagnet::LetGoOfOwner() {
  if (_ownerTile) _ownerTile->OnTileDestroyed.RemoveAll(this);
  _ownerTile = nullptr;
}

void ManualTargetForMagnet::Offer(Ref<CrystalBombTile> crystalBomb) {
  InitializeManualTargetForMagnet();
  if (!_ownerTile || !_ownerTile->BoardPiece() || _ownerTile->cantBeTarget()) return;
  // A broken tile is offered with 2 layers or more but not with 1; an unbroken one is not checked
  // for layers.
  if (_ownerTile->isBroken() && Obstacles::LayersOf(_ownerTile) < 2) return;
  if (_ownerTile->tileType == TileTypeAsset::AUXILIAR_PANEL_TILE_TYPE ||
      _ownerTile->board == crystalBomb->board) {
    crystalBomb->manualTargetsForCrystalBomb.push_back(_ownerTile);
  }
}

void ManualTargetForMagnet::HandleOnChosen(Ref<CrystalBombTile>, Ref<AbstractTile> chosen) {
  // Every magnet hears of every choice, hence the comparison with its own tile.
  if (_ownerTile && chosen == _ownerTile && !SurvivesAHit()) LetGoOfOwner();
}

bool ManualTargetForMagnet::SurvivesAHit() const {
  // A count of 2 outlasts the hit, a count of 1 does not.
  return (UseTileLayer ? Obstacles::LayersOf(_ownerTile) : Obstacles::CovererHitsLeft(_ownerTile)) >
         1;
}

}  // namespace quillmoor
