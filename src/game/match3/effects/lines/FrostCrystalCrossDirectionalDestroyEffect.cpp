/*
 * Waits, then stretches four arm volumes and has carpet spread to the board pieces they touch.
 * InitAndLaunchEffect starts LogicChain, which subscribes to the arms, grows them frame by frame
 * and closes them again; a piece that enters an arm starts its own HitBoardPiece routine. The two
 * meet in _boardPiecesToHit: a piece goes in on contact and comes out when its hit lands, and
 * LogicChain reports the end, which destroys the object, once the set is empty.
 */
#include "game/match3/effects/lines/FrostCrystalCrossDirectionalDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/board/pieces/EmptyTunnelBoardPiece.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/lines/CrossDirectionalDestroyEffect.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/NormalTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(FrostCrystalCrossDirectionalDestroyEffect) {
  ENGINE_FIELDS(_tileTriggerListenerRight, _tileTriggerListenerLeft, _tileTriggerListenerUp,
                _tileTriggerListenerDown, _scaleSpeed, _duration, _breakDelay, _destructionDelay,
                _shockwaveAmp, _shockwaveWaves, _shockwaveVibrato, _shockwaveDuration,
                _shockwaveEase);
  ENGINE_METHODS(OnSnowflakeHit);
}

void FrostCrystalCrossDirectionalDestroyEffect::Awake() {
  Base::Awake();
  destroyEffectType = CrossDirectionalDestroyEffect::CROSS_DIRECTIONAL_EFFECT_NAME;
  OnEffectFinished.Add(this, [this] { Destroy(sceneObject); });
}

void FrostCrystalCrossDirectionalDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                                    const ValueList&) {
  AttachTo(owner);
  PlayDestroySound();
  StartRoutine(LogicChain());
}

void FrostCrystalCrossDirectionalDestroyEffect::OnSnowflakeHit() {
  Shake();
  EffectVisuals::Shockwave(transform->Position(), _shockwaveAmp, _shockwaveWaves, _shockwaveVibrato,
                           _shockwaveDuration, _shockwaveEase);
}

Routine FrostCrystalCrossDirectionalDestroyEffect::LogicChain() {
  const std::array arms{_tileTriggerListenerRight, _tileTriggerListenerLeft, _tileTriggerListenerUp,
                        _tileTriggerListenerDown};
  for (const auto& arm : arms) {
    arm->transform->SetLocalScale({0.75f * Match3BoardRenderer::horizTileDistance, 1, 0});
    arm->OnBoardPieceEntered.Add(this, [this](Ref<Match3BoardPiece> piece) {
      // Pieces off the owner's row and column are dropped, and so is everything when the owner has
      // no board piece. The insert fails while the same piece is still waiting, so two arms that
      // touch it together start one hit.
      const bool isOnCross = ownerBoardPiece() && piece->IsCollinearWith(ownerBoardPiece());
      if (isOnCross && _boardPiecesToHit.insert(piece).second) StartRoutine(HitBoardPiece(piece));
    });
  }
  co_await Seconds(_breakDelay);
  // The clock starts at _breakDelay because that wait is already over, so _duration counts from
  // the launch: with 2.5 and 1.55 the arms grow for about 0.95 seconds.
  for (float time = _breakDelay; time < _duration; time += Time::DeltaTime()) {
    for (const auto& arm : arms) EffectTargets::Stretch(arm, _scaleSpeed);
    co_await NextFrame();
  }
  EffectVisuals::StopParticles(this);
  for (const auto& arm : arms) EffectTargets::CloseVolume(arm);
  co_await Until([this] { return _boardPiecesToHit.empty(); });
  OnEffectFinished(this);
}

Routine FrostCrystalCrossDirectionalDestroyEffect::HitBoardPiece(Ref<Match3BoardPiece> piece) {
  co_await Seconds(_destructionDelay);
  // Erased before the target checks, so that a piece that takes no carpet can't keep LogicChain
  // waiting.
  _boardPiecesToHit.erase(piece);
  const auto carpet = FindComponent<CarpetController>();
  if (carpet && IsValidTargetBoardPiece(piece)) carpet->ForceSpreadCarpetToPiece(piece);
}

// A target is free of darkness, fog and portals and has no tile, a normal one or a trigger one.
// The null test comes first because the later ones dereference the piece.
bool FrostCrystalCrossDirectionalDestroyEffect::IsValidTargetBoardPiece(
    Ref<Match3BoardPiece> piece) {
  if (!piece || piece.Is<EmptyBoardPiece>() || piece.Is<EmptyTunnelBoardPiece>()) return false;
  if (piece->GetIfBoardPieceHasDarkness() || piece->GetIfBoardPieceHasFog() ||
      piece->GetIfBoardPieceHasPortals())
    return false;
  if (piece.Is<DynamicLayeredBoardPiece>() && piece->HasLayers()) return false;
  return !piece->Tile() || piece->Tile().Is<NormalTile>() || piece->Tile().Is<TriggerTile>();
}

}  // namespace quillmoor
