/*
 * Sets a portal's look from its role and its cell's gravity, then plays particles and sounds as
 * tiles pass. InitComponent has to run first, because it sets _isEntry, on which the choice of
 * sprite and particles rests. A teleport stops the idle particles at both ends. The entry plays
 * its absorbing effect at once, while the exit's effect waits for PlayReleasePortalParticle.
 */
#include "game/match3/obstacles/portals/PortalRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"

namespace quillmoor {
namespace {

constexpr float INTRO_ANIMATION_SCALE_TIME = 0.35f;

float AngleOf(TileGravityDirection gravity) {
  switch (gravity) {
    case TileGravityDirection::Left:
      return -90;
    case TileGravityDirection::Top:
      return 180;
    case TileGravityDirection::Right:
      return 90;
    default:
      return 0;
  }
}

}  // namespace

ENGINE_DESCRIBE(PortalRenderer) {
  ENGINE_FIELDS(portalRenderer, sprites, portalScaleSize, idleEnterPurplePortalParticlePrefab,
                absorbPortalParticlePrefab, idleExitGreenPortalParticlePrefab,
                releasePortalParticlePrefab, canPlayEffects, enterPortalAudioKey,
                exitPortalAudioKey);
}

void PortalRenderer::InitComponent(Ref<PortalBehavior> portal) {
  _isEntry = portal->isExitFromBoard;
  tween::Scale(this, Vec3{portalScaleSize, 1, portalScaleSize}, INTRO_ANIMATION_SCALE_TIME)
      .SetEase(Ease::OutBack);
  // An entry is turned half round from an exit under the same gravity. With gravity to the right,
  // the exit stands at 90 degrees and the entry at 270.
  const float angle = AngleOf(portal->BoardPiece->gravityDirection) + (_isEntry ? 180 : 0);
  transform->SetLocalEulerAngles({0, 0, angle});
  portalRenderer->sprite = sprites.at(_isEntry ? 1 : 0);
  portalRenderer->flipY = _isEntry;
  // Each end raises only one of the two events, so listening to both still gives one call per
  // teleport.
  portal->OnTeleportFrom.Add(this, [this] { HandleTeleport(); });
  portal->OnTeleportTo.Add(this, [this] { HandleTeleport(); });
}

void PortalRenderer::InstantiatePortalIdleParticles() {
  const auto idle =
      _isEntry ? idleEnterPurplePortalParticlePrefab : idleExitGreenPortalParticlePrefab;
  if (idle && canPlayEffects) currentlyRunningIdleParticle = Instantiate(idle, transform);
}

void PortalRenderer::PlayIdleParticles() {
  if (canPlayEffects && currentlyRunningIdleParticle) currentlyRunningIdleParticle->Play();
}

void PortalRenderer::HandleTeleport() {
  if (!canPlayEffects) return;
  if (currentlyRunningIdleParticle) currentlyRunningIdleParticle->Stop();
  if (!_isEntry || !absorbPortalParticlePrefab) return;
  LaunchParticle(absorbPortalParticlePrefab);
  AudioManager::Play(enterPortalAudioKey);
}

void PortalRenderer::PlayReleasePortalParticle() {
  if (!canPlayEffects || _isEntry || !releasePortalParticlePrefab) return;
  LaunchParticle(releasePortalParticlePrefab);
  AudioManager::Play(exitPortalAudioKey);
  PlayIdleParticles();
}

void PortalRenderer::LaunchParticle(Ref<ParticleSystem> prefab) {
  // The copy outlives one run of the system, so particles born near its end have time to fade: a
  // duration of 1.5 seconds gives 3.
  Destroy(Instantiate(prefab, transform)->sceneObject, 2 * prefab->duration);
}

}  // namespace quillmoor
