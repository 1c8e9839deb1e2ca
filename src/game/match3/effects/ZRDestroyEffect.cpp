/*
 * Gives an effect its identity string and keeps the shared set of claimed tiles free of dead ones.
 * Each effect purges the set as it awakes, and drops a tile when either destruction event names
 * it.
 */
#include "game/match3/effects/ZRDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRDestroyEffect) { ENGINE_FIELDS(canHitPanels, numNeighborLayersToExplode); }

void ZRDestroyEffect::Awake() {
  Base::Awake();
  _alreadyHitByEffectTile.EraseIf([](Ref<AbstractTile> tile) { return !tile; });
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  AbstractTile::OnTileGameObjectDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
}

std::string ZRDestroyEffect::GetDestroyEffectType() {
  if (uniqueID != DEFAULT_UID) return destroyEffectType + std::to_string(uniqueID);
  // An owner that has left the board still lends its number, so that the identity stays the same.
  if (ownerTile().IsReadable() && destroyEffectType != "CrossClearBoost") {
    // The borrowed number is not stored in `uniqueID` but read again on each call: type "Bomb"
    // with owner 17 gives "Bomb17".
    return destroyEffectType + std::to_string(ownerTile()->GetTileGUID());
  }
  // Stored, so that later calls take the first branch and return the same identity.
  uniqueID = AbstractTile::GetUniqueTileGUID();
  return destroyEffectType + std::to_string(uniqueID);
}

void ZRDestroyEffect::OnBoardPieceEnteredDestroyEffect(Ref<Match3BoardPiece> piece) {
  piece->BoardPieceHitByDestroyEffect(this);
}

}  // namespace quillmoor
