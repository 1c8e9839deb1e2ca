/*
 * Ties the replacement of a tile to a character's casting. One effect holds the base chain back
 * until the summoned magic is ready; the other first flies a projectile from the character to the
 * tile. Each of these two classes keeps its magic in a static reference, so effects launched
 * together share one, and a new one is summoned when that reference is empty.
 */
#include "game/match3/effects/replace/CharacterPowerUpEffects.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/effects/common/EffectCharacter.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/replace/PowerUpProjectiles.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerUpDestroyEffectIceMagic) {
  ENGINE_METHODS(ReadyToSpawnSpecials, IceMagicFinished);
}
ENGINE_DESCRIBE(UlvettaPowerUpDestroyEffect) { ENGINE_FIELDS(_iceMagicEffectPrefab); }
ENGINE_DESCRIBE(FlyingObjectPowerUpDestroyEffect) {
  ENGINE_FIELDS(_explosionEffectPrefab, _flyingObjectPrefab, _iceMagicEffectPrefab,
                _flyingObjectSpawnDelay, _vibrateTargetTile);
}

Ref<PowerUpDestroyEffectIceMagic> PowerUpDestroyEffectIceMagic::Summon(
    Ref<PowerUpDestroyEffectIceMagic> prefab, bool mirrored) {
  const auto model = EffectCharacter::Model();
  const auto stage = model ? model->transform->Parent() : nullptr;
  // Null is a normal result here: the callers carry on without the magic.
  if (!prefab || !stage || !stage->sceneObject->ActiveInHierarchy()) return nullptr;
  const auto magic = Instantiate(prefab, stage);
  Vec3 angles = stage->LocalEulerAngles();
  // Turns the angle about the vertical round: 30 becomes 330, the same as -30.
  if (mirrored) angles.y = 360 - angles.y;
  magic->transform->SetLocalEulerAngles(angles);
  magic->sceneObject->SetLayerRecursively(model->sceneObject->Layer());
  return magic;
}

void PowerUpDestroyEffectIceMagic::ReadyToSpawnSpecials() {
  // The flag outlasts the event, so an effect that joins after the signal does not wait for it.
  _isReady = true;
  OnReadyToSpawnSpecials();
}

void PowerUpDestroyEffectIceMagic::IceMagicFinished() {
  OnIceMagicFinished();
  Destroy(sceneObject);
}

Routine UlvettaPowerUpDestroyEffect::LogicChain() {
  if (!_iceMagicEffect)
    _iceMagicEffect =
        PowerUpDestroyEffectIceMagic::Summon(_iceMagicEffectPrefab, /*mirrored=*/false);
  PlayDestroySound();
  // The wait also ends if the magic is destroyed before it is ready, so the chain cannot hang on
  // it.
  co_await While([magic = _iceMagicEffect] { return magic && !magic->IsReady(); });
  co_await Base::LogicChain();
}

void FlyingObjectPowerUpDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                           const ValueList& parameters) {
  // Read before the base call, because that starts the routine that uses the offset to find the
  // starting point.
  if (!parameters.empty()) _positionOffset = parameters.back().As<Vec3>(kZero);
  Base::InitAndLaunchEffect(owner, parameters);
  if (!_iceMagicEffect)
    _iceMagicEffect =
        PowerUpDestroyEffectIceMagic::Summon(_iceMagicEffectPrefab, /*mirrored=*/true);
  PlayDestroySound();
}

Routine FlyingObjectPowerUpDestroyEffect::LogicChain() {
  ownerTile()->SetCantBeTarget(true);
  ownerTile()->SetIsDestructible(false);
  if (_vibrateTargetTile) VibrateTile(0.02f, 0.05f);
  co_await Throw();
  // The target may have gone during the flight; the base chain copes with a missing tile and still
  // fills the cell.
  if (ownerTile()) ownerTile()->SetIsDestructible(true);
  co_await Base::LogicChain();
}

Routine FlyingObjectPowerUpDestroyEffect::Throw() {
  const Vec3 start = StartPoint();
  EffectVisuals::Burst(_explosionEffectPrefab, start);
  co_await Seconds(_flyingObjectSpawnDelay);
  // This ends the throw only; the replacement still follows.
  if (!_flyingObjectPrefab) co_return Log::Error("{} has nothing to throw", Name());
  const auto projectile = Instantiate(_flyingObjectPrefab, start, kNoRotation, FxPool());
  projectile->OnFlightFinished.Add(projectile, [projectile] { Destroy(projectile->sceneObject); });
  projectile->Init(transform);
  // The projectile's end is the signal: the listener above destroys it when the flight finishes,
  // and its reference then tests false.
  co_await While([projectile] { return bool(projectile); });
}

Vec3 FlyingObjectPowerUpDestroyEffect::StartPoint() const {
  const auto model = EffectCharacter::Model();
  const auto layout = ZRGame::Instance()->Layout();
  // Without a character or its camera, the throw starts one unit above the target.
  if (!model || !layout || !layout->foregroundCamera()) return transform->Position() + kUp;
  const Vec3 hand = model->transform->Position() + kUp + _positionOffset;
  // Character and board are seen by different cameras, so the hand goes through screen space to
  // find the board point that appears beneath it.
  const Vec3 onScreen = layout->foregroundCamera()->WorldToScreenPoint(hand);
  const Vec3 onBoard = Match3Manager::Instance()->gameCamera->ScreenToWorldPoint(onScreen);
  return {onBoard.x, onBoard.y, 0};
}

}  // namespace quillmoor
