/*
 * Two effects that hand their target to another effect, chosen by the target's tile type, with
 * combinedWithNormal as the fallback. ColorBombEmulationEffect launches its choice at once, while
 * Q7T7_Bomb_DestroyEffect first spawns a visual and launches after kRelayDelay. Both report the
 * finish and destroy their own objects without waiting for the launched effect to end.
 */
#include "game/match3/effects/powerups/RelayEffects.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/powerups/CombinationLaunchers.h"
#include "game/match3/effects/rainbow/AbstractZRDestroyEffect_ColorBomb.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {
namespace {

constexpr float kRelayDelay = 0.4f;

}  // namespace

ENGINE_DESCRIBE(ColorBombEmulationEffect) {
  ENGINE_FIELDS(combinedWithNormal, combinedWithColorBomb, combinedWithCrystalBomb,
                combinedWithBomb, combinedWithDirectional);
}
ENGINE_DESCRIBE(Q7T7_Bomb_DestroyEffect) {
  ENGINE_FIELDS(FX_Q7T7_Prefab, combinedWithNormal, combinedWithColorBomb, combinedWithCrystalBomb,
                combinedWithBomb, combinedWithDirectional);
}

void ColorBombEmulationEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  destroyEffectType = "ColorBomb";
  AttachTo(owner);
  const auto ice = owner.Is<IceBlockerTile>() ? owner.As<MatchAwareBlockerTile>() : nullptr;
  // For a tile in ice the type of the tile inside decides, if there is one; the launch below still
  // goes to the outer owner.
  const auto inner = ice && ice->spawnedTile() ? ice->spawnedTile() : owner;
  const auto fitting = CombinedEffectFor(*this, inner->tileType);
  const auto effect = Instantiate(fitting ? fitting : combinedWithNormal);
  effect->sendGraphicEffectToFXPool = true;
  effect->launchGraphicEffectEarly = true;
  effect->InitAndLaunchEffect(owner, {true});
  OnEffectFinished(this);
  Destroy(sceneObject);
}

void Q7T7_Bomb_DestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  destroyEffectType = "Q7T7_Bomb";
  AttachTo(owner);
  EffectVisuals::Spawn(FX_Q7T7_Prefab, transform->Position(), EffectVisuals::kLongLifetime);
  // Chosen from the type the tile has before the delay, and captured by value below, since this
  // effect is destroyed without waiting for the lambda.
  const auto fitting = CombinedEffectFor(*this, owner->tileType);
  // The relay outlives this effect, but not the tile or its level.
  KelvaneUtils::SafeDoAfterSeconds(
      owner, kRelayDelay, [owner, effect = fitting ? fitting : combinedWithNormal] {
        // During the 0.4 seconds the tile may have begun to be destroyed or lost its cell; nothing
        // is launched then.
        if (owner->isDestroying || !owner->BoardPiece()) return;
        AbstractCombinationLauncher::Prepare(owner, TileTypeAsset::BOMB);
        LaunchFrom(effect, owner, {true});
      });
  OnEffectFinished(this);
  Destroy(sceneObject);
}

}  // namespace quillmoor
