/*
 * Destroys a colour in two growths of one volume. In the first, each claimed tile is held still
 * and stored twice: in a list of the work left and in a multimap sorted by angle. When that growth
 * ends, a routine shoots at the stored tiles in angle order and waits for all shots to arrive. The
 * graphic then winds down, the burst appears and the volume grows again, striking each listed tile
 * and taking it off the list. The second handler must be attached only after the shooting, or
 * tiles would be struck as they are gathered.
 */
#include "game/match3/effects/rainbow/ZRDestroyEffect_BasicColorBomb.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Sequence.h"
#include "game/match3/board/BoardCoord.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/rainbow/NivoraRainbowDestroyEffectProjectile.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

constexpr float ROTATION_START_SPEED = 1;
constexpr float ROTATION_IDLE_SPEED = 0.2f;
constexpr float SCALE_MULTIPLIER = 1.2f;
constexpr float EXIT_SCALE_OUT_DURATION = 0.1f;
constexpr float EXIT_SCALE_IN_DURATION = 0.3f;
constexpr float COLLIDER_SCALE_DURATION = 0.75f;
constexpr float kExplosionLifetime = 2;

}  // namespace

ENGINE_DESCRIBE(ZRDestroyEffect_BasicColorBomb) {
  ENGINE_FIELDS(_timeBeforeStartShooting, _timeInSecondsBetweenEachShotOfProjectile,
                _timeInSecondsBetweenAllProjectilesReachingDestinationAndDestroy,
                _projectilePrefab);
}

void ZRDestroyEffect_BasicColorBomb::OnTileEnteredColorBombTrigger(Ref<AbstractTile> tile) {
  // The bomb's own tile becomes destructible when the volume reaches it, even if the claim below
  // is refused.
  if (tile == ownerTile()) tile->SetIsDestructible(true);
  if (!Claim(tile)) return;
  EffectTargets::SetGravity(tile, false);
  _tilesToDestroy.push_back(tile);
  // A multimap keeps tiles that share an angle; a plain map would drop all but the first, and they
  // would never be shot at.
  _angleInDegreesFromBombToTile.emplace(AngleTo(tile), tile);
}

int ZRDestroyEffect_BasicColorBomb::AngleTo(Ref<AbstractTile> tile) const {
  // The tile's cell against the owner's local position, a board cell against a place: the keys
  // are the game's own, and so is the order of the shots that they give.
  const BoardCoord cell = tile->BoardPiece()->BoardPosition;
  // The row is negated because rows count downwards while y points up. With the origin at (0, 0),
  // row 1 and column 2 give atan2(-1, 2), about -26.6 degrees.
  const Vec3 origin = originOwnerTileLocalPos;
  const float radians =
      std::atan2(-static_cast<float>(cell.row) - origin.y, static_cast<float>(cell.col) - origin.x);
  // The cast cuts towards zero, so -26.6 becomes -26 and then 334; the keys run from 0 to 359.
  const int degrees = static_cast<int>(radians * 57.295776f);
  return degrees < 0 ? degrees + 360 : degrees;
}

void ZRDestroyEffect_BasicColorBomb::OnTriggerListenerFinishedScale() {
  OnAbstractTilesCollectedForDestruction(this, _tilesToDestroy);
  StartRoutine(SendProjectilesToPositionsOverTime());
}

bool ZRDestroyEffect_BasicColorBomb::HasWorkLeft() const {
  // A reference to a tile that is gone tests false, so a list of dead tiles counts as no work.
  return std::ranges::any_of(_tilesToDestroy, [](const auto& tile) { return bool(tile); });
}

Routine ZRDestroyEffect_BasicColorBomb::SendProjectilesToPositionsOverTime() {
  PlayDestroySound();
  co_await Seconds(_timeBeforeStartShooting);
  for (const auto& [angle, tile] : _angleInDegreesFromBombToTile) {
    // Tiles can vanish during the pauses between shots, so each is tested at its turn.
    if (!tile) continue;
    Shoot(tile);
    co_await Seconds(_timeInSecondsBetweenEachShotOfProjectile);
  }
  if (_destroyEffectProjectiles.empty()) co_return;
  // Waiting for them one by one costs no more than the slowest flight, since those already there
  // pass at once.
  for (const auto& projectile : _destroyEffectProjectiles) {
    while (!projectile->HasReachedDestination()) co_await EndOfFrame();
  }
  co_await OnAllProjectilesReachedDestination();
}

void ZRDestroyEffect_BasicColorBomb::Shoot(Ref<AbstractTile> tile) {
  const auto projectile = Instantiate(_projectilePrefab, transform);
  // The tile may be gone before the shot lands, hence the test on arrival. The listener is added
  // before the flight starts, so the arrival cannot be missed.
  projectile->OnProjectileReachedDestination.Add(this, [this, tile] {
    if (!tile) return;
    tile->BreakGem();
    VibrateTargetTile(tile);
  });
  projectile->FlyTo(tile->transform->Position());
  _destroyEffectProjectiles.push_back(projectile);
}

Routine ZRDestroyEffect_BasicColorBomb::WindDownGraphic() {
  const float slowing = _timeInSecondsBetweenAllProjectilesReachingDestinationAndDestroy;
  tween::Float(this, ROTATION_START_SPEED, ROTATION_IDLE_SPEED, slowing, [this](float speed) {
    if (graphicEffectAnimator) graphicEffectAnimator->speed = speed;
  });
  co_await Seconds(slowing);
  if (const auto graphic = graphicEffectAnimator) {
    const Vec3 swollen = graphic->transform->LocalScale() * SCALE_MULTIPLIER;
    tween::Sequence(graphic)
        .AppendInterval(colliderScaleDelay)
        .Append(tween::Scale(graphic, swollen, EXIT_SCALE_OUT_DURATION))
        .Append(tween::Scale(graphic, 0, EXIT_SCALE_IN_DURATION).SetEase(Ease::InQuad));
  }
  // This is 0.1 + 0.3 = 0.4 seconds, and it passes even without a graphic, so the burst is timed
  // the same either way.
  co_await Seconds(EXIT_SCALE_OUT_DURATION + EXIT_SCALE_IN_DURATION);
}

Routine ZRDestroyEffect_BasicColorBomb::OnAllProjectilesReachedDestination() {
  co_await WindDownGraphic();
  for (const auto& projectile : _destroyEffectProjectiles) projectile->StopParticleSystem();
  Shake();
  PerformDestroyEffect();
  triggerListener->OnTileEntered.Add(this, &Self::OnTileEnteredColorBombSecondTrigger);
  co_await GrowVolume(COLLIDER_SCALE_DURATION);
  // A tile that has lost its collider meanwhile would hold the effect for ever.
  for (const auto& tile : TileList(_tilesToDestroy)) {
    // The loop runs over a copy because this call erases from the list itself.
    if (tile) OnTileEnteredColorBombSecondTrigger(tile);
  }
}

void ZRDestroyEffect_BasicColorBomb::OnTileEnteredColorBombSecondTrigger(Ref<AbstractTile> tile) {
  // The erase is also the guard: a tile that enters twice, or was never gathered, removes nothing
  // and is not struck.
  if (std::erase(_tilesToDestroy, tile) == 0) return;
  TryToCollateralHitBlockers(tile->BoardPiece());
  StopVibration(tile);
  EffectTargets::Restore(tile);
  _alreadyHitByEffectTile.erase(tile);
  EffectTargets::Strike(tile, GetDestroyEffectType());
  OnTileDestroyedByBomb(tile, ownerTile());
}

// Drawn by the interface's camera, so that the burst spills over everything.
void ZRDestroyEffect_BasicColorBomb::PerformDestroyEffect() {
  const Vec3 position = EffectVisuals::BoardToInterface(originOwnerTilePos);
  // The prefab is taken out of its member as it is used, so a later call would pass null instead
  // of spawning the burst again.
  const auto explosion = EffectVisuals::Spawn(std::exchange(explosionParticlesPrefab, nullptr),
                                              position, kExplosionLifetime);
  if (explosion) explosion->SetLayerRecursively(Layers::Index("FirstLayer"));
}

void ZRDestroyEffect_BasicColorBomb::OnColorBombDestroyEffectFinished() {
  Base::OnColorBombDestroyEffectFinished();
  triggerListener->sceneObject->SetActive(false);
  PlayDestroySound();
  OnAbstractTilesCollectedForDestructionHaveBeenDestroyed(this);
}

}  // namespace quillmoor
