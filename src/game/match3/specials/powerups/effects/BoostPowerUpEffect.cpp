/*
 * Arms a tap-driven effect with the tiles a search found. ActivateBoost stores them, taps
 * elsewhere are dropped, and completion of the action asks for a stable-board check and disarms it
 * again.
 */
#include "game/match3/specials/powerups/effects/BoostPowerUpEffect.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoostPowerUpEffect) {}

void BoostPowerUpEffect::ActivateBoost(const AISearchResult& searchResults) {
  _validTiles = searchResults.tiles;
  // Removed first, so arming twice leaves a single handler.
  OnActionComplete.RemoveAll(this);
  OnActionComplete.Add(this, &Self::HandleOnComplete);
  Activate();
}

void BoostPowerUpEffect::Deactivate() {
  _validTiles.reset();
  OnActionComplete.RemoveAll(this);
  Base::Deactivate();
}

void BoostPowerUpEffect::HandleTap(Ref<SceneObject> selection) {
  if (!selection) return;
  auto tile = selection->GetComponent<AbstractTile>();
  if (const auto piece = selection->GetComponent<Match3BoardPiece>(); piece && !tile) {
    tile = piece->Tile();
  }
  // No list lets any selection through to the base check, whereas an empty one rejects them all.
  if (!_validTiles || std::ranges::count(*_validTiles, tile) > 0) Base::HandleTap(selection);
}

void BoostPowerUpEffect::HandleOnComplete() {
  Match3Manager::Instance()->logic->TryCheckStableBoard();
  Deactivate();
}

}  // namespace quillmoor
