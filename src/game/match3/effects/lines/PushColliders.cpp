/*
 * Animates the pictures of tiles whose colliders enter a volume. The line volume finds the picture
 * through the tile and pushes it along the line between their positions; the bomb volume goes to
 * the TileGraphicController on the collider's own object. A collider that lacks these parts is
 * ignored.
 */
#include "game/match3/effects/lines/PushColliders.h"

#include "engine/reflect/Describe.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/effects/ZRNormal_EffectsController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDirectionalPushCollider) {
  ENGINE_FIELDS(_animationCurve, _animationDuration, _animationIntensity, _animationDelay);
}
ENGINE_DESCRIBE(NivoraBombDestroyPushCollider) {
  ENGINE_FIELDS(_explosionIntensity, _explosionRadius, _explosionDuration);
}

// A link may be missing anywhere from the tile to its picture, and the result is null then. The
// projectile uses this lookup for its wobble as well.
Ref<ZRNormal_EffectsController> NivoraDirectionalPushCollider::TileEffectsOf(
    Ref<Collider> collider) {
  const auto tile = collider->GetComponent<AbstractTile>();
  if (!tile || !tile->tileGraphicController) return nullptr;
  const auto picture = tile->tileGraphicController->tileRendererObject;
  return picture ? picture->GetComponent<ZRNormal_EffectsController>() : nullptr;
}

void NivoraDirectionalPushCollider::SetDirection(int projectileIndex) {
  if (projectileIndex > 0) transform->SetLocalEulerAngles({0, 0, 180});
}

void NivoraDirectionalPushCollider::OnTriggerEnter(Ref<Collider> other) {
  const auto effects = TileEffectsOf(other);
  if (!effects) return;
  // Points from the volume to the tile, so a tile to the right is pushed right; the distance
  // between them has no effect on the vector's length.
  const Vec3 away = Normalized(other->transform->Position() - transform->Position());
  effects->PlaySecondaryPositionAnimation(away, _animationDuration, _animationIntensity,
                                          _animationDelay, _animationCurve);
}

void NivoraBombDestroyPushCollider::OnTriggerEnter(Ref<Collider> other) {
  if (const auto graphics = other->GetComponent<TileGraphicController>()) {
    graphics->AddExplosionForce(transform->Position(), _explosionIntensity, _explosionRadius,
                                _explosionDuration);
  }
}

}  // namespace quillmoor
