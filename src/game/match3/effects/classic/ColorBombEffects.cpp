/*
 * Runs the colour bomb and its combinations from one launch, which stores the bomb, its partner
 * and the colour before it starts the subclass's LogicChain. Each chain waits for the charge,
 * takes its list of targets, sends trails and only then destroys or converts. Targets can
 * disappear during any of the waits, so they are tested again where they are used directly. The
 * converting effects share one chain and differ only in the tile type they ask for.
 */
#include "game/match3/effects/classic/ColorBombEffects.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/specials/pieces/ColorBombTile.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrailingColorBombEffect) { ENGINE_FIELDS(trailPrefab, trailTravelTime); }
ENGINE_DESCRIBE(ColorBombDestroyEffect) {}
ENGINE_DESCRIBE(ColorBombColorBombDestroyEffect) { ENGINE_FIELDS(timeBetweenTrailsLaunch); }
ENGINE_DESCRIBE(ConvertingColorBombEffect) { ENGINE_FIELDS(timeBetweenDestructions); }
ENGINE_DESCRIBE(ColorBombBombDestroyEffect) {}
ENGINE_DESCRIBE(ColorBombCrystalBombDestroyEffect) {}
ENGINE_DESCRIBE(ColorBombDirectionalDestroyEffect) {}

// The owner must be a ColorBombTile, because the result of the cast is read at once. The partner
// may be null, and the chains that use it test for that.
void TrailingColorBombEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  AttachTo(owner);
  _colorBomb = owner.As<ColorBombTile>();
  _partner = owner->theOtherTileSwitched;
  destroyColor = _colorBomb->destroyColor;
  PlayDestroySound();
  StartRoutine(LogicChain());
}

Routine TrailingColorBombEffect::SpawnTrailsAndSetInMotion(TileList targets) {
  // The flights are not awaited one by one, so the single wait below covers them all.
  for (const auto& tile : targets) FlyTrail(trailPrefab, tile, trailTravelTime);
  co_await Seconds(trailTravelTime);
}

Routine ColorBombDestroyEffect::LogicChain() {
  co_await SpawnAndLaunchAnimation();
  // The list is taken while the bomb is still in place, before FinishTrigger.
  const TileList targets = _colorBomb->GetTargetTilesByColor();
  OnTileListDestroyedByEffect(targets, _colorBomb);
  EffectTargets::FinishTrigger(_colorBomb);
  co_await SpawnTrailsAndSetInMotion(targets);
  for (const auto& tile : targets) DestroyWithCollateralHits(tile);
  OnEffectFinished(this);
}

TileList ColorBombColorBombDestroyEffect::GetAllDestructibleTiles() {
  TileList tiles = EffectTargets::TilesByColumn();
  std::erase_if(tiles, [](Ref<AbstractTile> tile) { return !TriggerTile::IsValidTarget(tile); });
  // Only tiles that passed the filter are reserved, so that nothing else picks them while their
  // trails are still to come.
  for (const auto& tile : tiles) tile->SetCantBeTarget(true);
  return tiles;
}

Routine ColorBombColorBombDestroyEffect::LogicChain() {
  if (_partner) _partner->tileModelTransform->sceneObject->SetActive(false);
  co_await SpawnAndLaunchAnimation();
  for (const auto& tile : GetAllDestructibleTiles()) {
    if (!tile) continue;
    FlyTrail(trailPrefab, tile, trailTravelTime);
    // Each hit is timed from its own launch while the loop goes on. With a travel time of 0.5 and
    // a gap of 0.1, the first tile is hit at 0.5 and the second at 0.6.
    CallAfter(this, Seconds(trailTravelTime), [tile] { DestroyWithCollateralHits(tile); });
    OnCBombCBombDestroyed();
    PlayDestroySound();
    co_await Seconds(timeBetweenTrailsLaunch);
  }
  // Lets the last trail arrive before the two pieces are finished.
  co_await Seconds(trailTravelTime);
  EffectTargets::FinishTrigger(_colorBomb);
  EffectTargets::FinishTrigger(_partner);
  OnEffectFinished(this);
}

Routine ConvertingColorBombEffect::LogicChain() {
  co_await SpawnAndLaunchAnimation();
  const TileList tilesToConvert = _colorBomb->GetTargetNormalTiles();
  EffectTargets::FinishTrigger(_colorBomb);
  // The partner goes without its own effect, since the converted pieces act in its place.
  if (_partner) _partner->Destroy(/*useEffect=*/false);
  co_await SpawnTrailsAndSetInMotion(tilesToConvert);
  TileList powerPieces;
  for (const auto& tile : tilesToConvert) powerPieces.push_back(Convert(tile));
  for (const auto& piece : powerPieces) {
    // An empty entry costs no wait. The second test catches a piece that was lost during the wait.
    if (piece) co_await Seconds(timeBetweenDestructions);
    if (!piece) continue;
    piece->SetIsDestructible(true);
    if (const auto line = piece.As<DirectionalDestroyTile>()) line->dontLaunchEffect = false;
    piece->Destroy();
  }
  OnEffectFinished(this);
}

Ref<AbstractTile> ConvertingColorBombEffect::Convert(Ref<AbstractTile> tile) {
  // The order matters: HealIfBroken can change the tile, so it is reached only for one that exists
  // and is not already being destroyed.
  if (!tile || tile->isDestroying || EffectTargets::HealIfBroken(tile)) return nullptr;
  if (!tile->IsOnItsPiece()) {
    tile->Destroy();  // Between two cells, it has none to hand over.
    return nullptr;
  }
  const auto powerPiece = Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTileAt(
      tile->BoardPiece()->BoardPosition, NextTileType(), destroyColor);
  if (const auto bomb = powerPiece.As<BombTile>()) bomb->spawnTimeBomb = false;
  // Keeps blasts that test isDestructible from taking the piece before its turn; LogicChain lifts
  // this just before it destroys the piece.
  powerPiece->SetIsDestructible(false);
  tile->DestroyGameObject();
  return powerPiece;
}

int ColorBombDirectionalDestroyEffect::NextTileType() const {
  // Convert asks once for each tile, so every converted tile gets its own draw.
  return EffectTargets::RandomLineKind();
}

}  // namespace quillmoor
