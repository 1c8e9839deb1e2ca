#pragma once

#include "game/Game.h"

namespace quillmoor {

class PortalBehavior;

/// Draws a portal on the side of its cell where tiles leave or come in. Its particles are its own
/// children, and so turn with the cell's gravity.
class PortalRenderer : public Component {
  ENGINE_TYPE(PortalRenderer, Component)

 public:
  Ref<SpriteRenderer> portalRenderer;
  std::vector<Shared<Sprite>> sprites;  ///< The exit's, then the entry's.
  float portalScaleSize = 0.75f;
  Ref<ParticleSystem> idleEnterPurplePortalParticlePrefab, absorbPortalParticlePrefab;
  Ref<ParticleSystem> idleExitGreenPortalParticlePrefab, releasePortalParticlePrefab;
  bool canPlayEffects = true;
  std::string enterPortalAudioKey, exitPortalAudioKey;

  void InitComponent(Ref<PortalBehavior> portal);
  void InstantiatePortalIdleParticles();
  void PlayIdleParticles();
  void PlayReleasePortalParticle();

 private:
  void HandleTeleport();
  void LaunchParticle(Ref<ParticleSystem> prefab);

  bool _isEntry = false;
  Ref<ParticleSystem> currentlyRunningIdleParticle;
};

}  // namespace quillmoor
