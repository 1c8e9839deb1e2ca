/*
 * Clears a row and a column in two phases, collecting and then breaking. Update stretches both
 * volumes every frame, and what they touch is stored in sets: tiles in one, cells in one for each
 * direction. Launching starts two independent timers: breakDelay leads to the destruction of the
 * tiles and then the hits on cells and walls, and duration raises OnEffectFinished, which removes
 * the effect.
 */
#include "game/match3/effects/lines/CrossDirectionalDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(CrossDirectionalDestroyEffect) {
  ENGINE_FIELDS(triggerListenerH, triggerListenerV, scaleSpeed, duration, breakDelay, ShockwaveAmp,
                ShockwaveWaves, ShockwaveVibrato, ShockwaveDuration, ShockwaveEase);
  ENGINE_METHODS(OnSnowflakeHit);
}

void CrossDirectionalDestroyEffect::Awake() {
  Base::Awake();
  destroyEffectType = CROSS_DIRECTIONAL_EFFECT_NAME;
  // Cells are gathered by direction, because the walls are later struck on a different side for
  // the row than for the column.
  triggerListenerH->OnBoardPieceEntered.Add(
      this, [this](Ref<Match3BoardPiece> piece) { _boardPiecesToHitHorizontal.insert(piece); });
  triggerListenerV->OnBoardPieceEntered.Add(
      this, [this](Ref<Match3BoardPiece> piece) { _boardPiecesToHitVertical.insert(piece); });
  OnEffectFinished.Add(this, [this] { Destroy(sceneObject); });
}

void CrossDirectionalDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  SetOwnerTile(owner);
  EffectVisuals::Place(this, owner->transform->Position());
  for (const auto& volume : {triggerListenerH, triggerListenerV}) {
    // A width below one tile distance helps keep a volume out of the neighbouring lines. The depth
    // of 0 makes Update stretch it from nothing, whatever its scale was before launch.
    volume->transform->SetLocalScale({0.75f * Match3BoardRenderer::horizTileDistance, 1, 0});
    volume->OnTileEntered.Add(this, &Self::OnTileEnteredDirectionalTrigger);
  }
  PlayDestroySound();
  CallAfter(this, Seconds(breakDelay), [this] {
    DestroyAffectedTiles();
    HitBoardPieces();
  });
  CallAfter(this, Seconds(duration), [this] { OnEffectFinished(this); });
}

void CrossDirectionalDestroyEffect::Update() {
  EffectTargets::Stretch(triggerListenerH, scaleSpeed);
  EffectTargets::Stretch(triggerListenerV, scaleSpeed);
}

void CrossDirectionalDestroyEffect::OnSnowflakeHit() {
  Shake();
  EffectVisuals::Shockwave(transform->Position(), ShockwaveAmp, ShockwaveWaves, ShockwaveVibrato,
                           ShockwaveDuration, ShockwaveEase);
}

// Touching a tile only marks it. The set keeps a tile that both volumes touch from being destroyed
// twice, and the colour is handed over now so that a power piece has it before it goes off.
void CrossDirectionalDestroyEffect::OnTileEnteredDirectionalTrigger(Ref<AbstractTile> tile) {
  if (!TriggerTile::IsValidTarget(tile) || !EffectTargets::IsInPlay(tile)) return;
  _tilesToDestroy.insert(tile);
  EffectTargets::HandColor(tile, destroyColor);
}

void CrossDirectionalDestroyEffect::DestroyAffectedTiles() {
  // Taking the set first keeps the loop stable if destruction makes the volumes report more tiles.
  const OrderedSet<Ref<AbstractTile>> tiles = std::exchange(_tilesToDestroy, {});
  for (const auto& tile : tiles) {
    if (!tile) {
      Log::Info("The tile was destroyed before the directional could do its job");
    } else if (EffectTargets::IsMutedLine(tile)) {
      EffectTargets::FinishTrigger(tile);
    } else {
      // Raised before the tile is healed or destroyed, so listeners still find it in place. Muted
      // line pieces are finished above without this event.
      OnAffectedTileDestruction(tile, ownerBoardPiece(), Direction::Cross);
      if (tile != ownerTile() && !EffectTargets::HealIfBroken(tile)) tile->Destroy();
    }
  }
  // The owner goes after the loop, which reads its cell for every tile it reports. It is destroyed
  // here only if a volume touched it; a combined pair is finished by the next call.
  if (ownerTile() && tiles.contains(ownerTile())) ownerTile()->Destroy();
  EffectTargets::FinishCombinedPair(ownerTile());
}

void CrossDirectionalDestroyEffect::HitBoardPieces() {
  // Copies, because a hit may cause new cells to enter the sets while the loops run.
  const PieceList row = _boardPiecesToHitHorizontal.ToVector(),
                  column = _boardPiecesToHitVertical.ToVector();
  for (const PieceList& line : {row, column}) {
    for (const auto& piece : line) {
      // Set before the call so that the cell's reaction can read it from the effect. A cell
      // touched by both volumes is in both lists and is hit once for each.
      boardPieceToHit = piece;
      piece->BoardPieceHitByDestroyEffect(this);
    }
  }
  const auto walls = EffectTargets::Walls();
  if (!walls) return;
  for (const auto& piece : row)
    walls->DirectionDestroyWalls(piece, WallPieces::Left, /*forceDestroy=*/false);
  for (const auto& piece : column)
    walls->DirectionDestroyWalls(piece, WallPieces::Top, /*forceDestroy=*/false);
}

}  // namespace quillmoor
