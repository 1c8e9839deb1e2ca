/*
 * Launches two line effects through the owner's cell, one after the other, at right angles.
 * InitAndLaunchEffect picks the order and builds the identity that both lines share, then
 * LogicChain plays a burst before each line. The lines are objects of their own, so this effect
 * can go soon after the second launch while they carry on.
 */
#include "game/match3/effects/lines/ZRDestroyEffect_CrossDirectional.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffect.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRDestroyEffect_CrossDirectional) {
  ENGINE_FIELDS(_smallBurstEffectPrefab, _largeBurstEffectPrefab, _burstEffectDelay,
                _directionalEffect, _directionalEffectDelay, _destroyDelay);
}

void ZRDestroyEffect_CrossDirectional::Awake() {
  Base::Awake();
  destroyEffectType = "Directional";
}

void ZRDestroyEffect_CrossDirectional::OnDestroy() {
  Shake();
  Base::OnDestroy();
}

void ZRDestroyEffect_CrossDirectional::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                           const ValueList&) {
  SetOwnerTile(owner);
  destroyColor = owner->tileColor;
  _otherTile = owner->theOtherTileSwitched;
  EffectTargets::PoolPoints(owner, _otherTile);
  // Different columns mean a swap along the row: columns 3 and 4 fire the horizontal line first,
  // equal columns the vertical one. Without a partner on a cell the default, horizontal, stays.
  if (_otherTile && _otherTile->BoardPiece()) {
    _shouldFireHorizontalFirst =
        ownerBoardPiece()->BoardPosition.col != _otherTile->BoardPiece()->BoardPosition.col;
  }
  EffectVisuals::Place(this, owner->transform->Position());
  _uniqueIdentification = NivoraDirectionalDestroyEffect::MakeIdentityMessage("CrossDirectional");
  Shake();
  StartRoutine(LogicChain());
}

// With both bursts shown and the default delays, the lines start at 0.1 and 0.3 seconds and the
// object goes at 0.4.
Routine ZRDestroyEffect_CrossDirectional::LogicChain() {
  PlayDestroySound();
  co_await Announce(_smallBurstEffectPrefab);
  LaunchLineClear(ownerTile(), _shouldFireHorizontalFirst);
  co_await Seconds(_directionalEffectDelay);
  co_await Announce(_largeBurstEffectPrefab);
  // A power-up may cross a line piece that has no partner.
  LaunchLineClear(_otherTile ? _otherTile : ownerTile(), !_shouldFireHorizontalFirst);
  Destroy(sceneObject, _destroyDelay);
}

Routine ZRDestroyEffect_CrossDirectional::Announce(Ref<SceneObject> burstPrefab) {
  if (EffectVisuals::Burst(burstPrefab, transform->Position())) co_await Seconds(_burstEffectDelay);
}

void ZRDestroyEffect_CrossDirectional::LaunchLineClear(Ref<AbstractTile> tile, bool horizontal) {
  const auto linePiece = tile.As<DirectionalDestroyTile>();
  if (!linePiece) return;
  // LaunchThrough reads the direction from the piece, so it must be set first. This also lets one
  // piece serve for both lines when there is no partner.
  linePiece->direction = horizontal ? Direction::Horizontal : Direction::Vertical;
  linePiece->useDestroyEffect = false;
  EffectVisuals::HideTile(linePiece);
  const auto line = Instantiate(_directionalEffect);
  line->DisableShake();
  line->LaunchThrough(ownerBoardPiece(), linePiece, {_uniqueIdentification});
}

}  // namespace quillmoor
