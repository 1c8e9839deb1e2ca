/*
 * Extends the metal blocker's drawing with an animator driven by the layer count, and carries the
 * prefabs and offset that the box reads when it fires.
 */
#pragma once

#include "game/match3/obstacles/metal/MetalBlockerRenderer.h"

namespace quillmoor {

/// Draws a surprise box by its layers, and holds what its burst sends out.
class SurpriseBoxTileRenderer : public MetalBlockerRenderer {
  ENGINE_TYPE(SurpriseBoxTileRenderer, MetalBlockerRenderer)

 public:
  // Must match the integer parameter's name in the animator.
  static constexpr const char* ANIM_LAYER = "Layer";

  void Init(const ValueList& parameters) override;
  Ref<SceneObject> startSpawnEffectPrefab() const { return _startSpawnEffectPrefab; }
  Ref<SceneObject> projectilePrefab() const { return _projectilePrefab; }
  Ref<SceneObject> impactBurstPrefab() const { return _impactBurstPrefab; }
  Vec3 impactBurstSpawnOffset() const { return _impactBurstSpawnOffset; }

 protected:
  void DoLoseLayerEffect() override;
  void DoDestroyEffect() override;

 private:
  void UpdateAnimator();

  Ref<SceneObject> _startSpawnEffectPrefab;
  Ref<SceneObject> _projectilePrefab;
  Ref<SceneObject> _impactBurstPrefab;
  // Added to the box's position to give the projectile's starting point, not to the place of
  // impact.
  Vec3 _impactBurstSpawnOffset{};
};

}  // namespace quillmoor
