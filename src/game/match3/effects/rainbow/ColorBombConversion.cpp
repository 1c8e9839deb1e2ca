/*
 * Turns tiles of the bomb's colour into power pieces and sets them off one after another. When the
 * base's volume reaches a tile, it is claimed, frozen and counted; after effectOnTileDelay Convert
 * swaps it for a new piece, and a stepped wait later that piece is struck. The count falls only at
 * the strike, which keeps the effect alive through both waits. Subclasses supply the kind of piece
 * through NextTileType.
 */
#include "game/match3/effects/rainbow/ColorBombConversion.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectCharacter.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ColorBombConversion) { ENGINE_FIELDS(detonationDelay, steppedDestructionDelay); }
ENGINE_DESCRIBE(ZRDestroyEffect_ColorBombBomb) {}
ENGINE_DESCRIBE(ZRDestroyEffect_ColorBombDirectional) {}
ENGINE_DESCRIBE(ZRDestroyEffect_ColorBombCrystalBomb) {}

void ColorBombConversion::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                              const ValueList& parameters) {
  Base::InitAndLaunchEffect(owner, parameters);
  EffectCharacter::CheerBestMove();
  // SoundsAtLaunch picks one of two moments: the finish handler tests the opposite, so these two
  // places together play the sound once.
  if (SoundsAtLaunch()) PlayDestroySound();
}

void ColorBombConversion::OnTileEnteredColorBombTrigger(Ref<AbstractTile> tile) {
  if (tile == ownerTile()) tile->SetIsDestructible(true);
  if (const auto blocker = tile.As<BlockerTile>()) {
    // A blocker of the colour is hit at once instead of converted, so it adds nothing to the
    // count.
    if (IsValidTarget(tile, destroyColor) && !_alreadyHitByEffectTile.contains(tile))
      blocker->HitBlockerTile();
    return;
  }
  if (!Claim(tile)) return;
  VibrateTargetTile(tile);
  SpawnAffectedTileGraphic(tile);
  tile->BreakGem();
  // A falling tile must come to rest too, or its successor would take a cell that it has left.
  EffectTargets::SetGravity(tile, false);
  // The rank is the number of conversions still pending, this one included, not a running total.
  // With a step of 0.1 seconds, the third pending tile waits an extra 0.3.
  const int rank = ++_tilesToDestroyCount;
  StartRoutine(DelayedTileConversionAndDetonation(tile, steppedDestructionDelay * float(rank)));
}

Routine ColorBombConversion::DelayedTileConversionAndDetonation(Ref<AbstractTile> tile,
                                                                float destructionDelay) {
  co_await Seconds(effectOnTileDelay);
  // The tile may have been destroyed or taken off its cell during the wait, in which case there is
  // nothing to convert.
  const auto powerPiece = tile && tile->BoardPiece() ? Convert(tile) : nullptr;
  _alreadyHitByEffectTile.erase(tile);
  co_await Seconds(detonationDelay + destructionDelay);
  --_tilesToDestroyCount;
  if (!powerPiece) co_return;
  // Convert made the piece indestructible so that earlier detonations nearby could not take it;
  // its own turn has now come.
  powerPiece->SetIsDestructible(true);
  EffectTargets::Strike(powerPiece, GetDestroyEffectType());
}

Ref<AbstractTile> ColorBombConversion::Convert(Ref<AbstractTile> tile) {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  if (!renderer) return nullptr;
  StopVibration(tile);
  // A tile healed here stays on the board and gets no power piece, so nothing is detonated for it
  // later.
  if (EffectTargets::HealIfBroken(tile)) {
    if (ReportsHealedTiles()) OnTileDestroyedByBomb(tile, ownerTile());
    return nullptr;
  }
  // The new piece is spawned before the old tile is destroyed, because its position is read from
  // that tile's cell.
  const auto powerPiece = renderer->SpawnSpecificTileAt(tile->BoardPiece()->BoardPosition,
                                                        NextTileType(), destroyColor);
  if (const auto bomb = powerPiece.As<BombTile>()) bomb->spawnTimeBomb = false;
  powerPiece->SetIsDestructible(false);
  EffectTargets::SetGravity(powerPiece, false);
  OnTriggerCreatedByDestroyEffect(powerPiece.As<TriggerTile>());
  tile->Destroy();
  OnTileDestroyedByBomb(tile, ownerTile());
  return powerPiece;
}

void ColorBombConversion::OnColorBombDestroyEffectFinished() {
  Base::OnColorBombDestroyEffectFinished();
  if (!SoundsAtLaunch()) PlayDestroySound();
}

int ZRDestroyEffect_ColorBombBomb::NextTileType() const { return TileTypeAsset::BOMB; }

int ZRDestroyEffect_ColorBombDirectional::NextTileType() const {
  // Drawn anew for each converted tile, so one bomb can produce a mixture of line kinds.
  return EffectTargets::RandomLineKind();
}

int ZRDestroyEffect_ColorBombCrystalBomb::NextTileType() const {
  return TileTypeAsset::CRYSTALBOMB;
}

}  // namespace quillmoor
