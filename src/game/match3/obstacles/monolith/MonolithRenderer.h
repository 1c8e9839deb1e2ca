#pragma once

#include "game/match3/obstacles/monolith/Monolith.h"

namespace quillmoor {

/// Shows a monolith's charge by the stage of its animation, and holds what its volleys send out.
class MonolithRenderer : public Component {
  ENGINE_TYPE(MonolithRenderer, Component)

 public:
  void Init(const MonolithConfiguration& configuration);
  void MonolithHit(int hitDirection);
  /// Run by the last stage's clip as it ends.
  void OnFinalHitAnimationComplete() { PlayStage(); }

  Ref<SceneObject> startSpawnEffectPrefab() const { return _startSpawnEffectPrefab; }
  Ref<SceneObject> impactBurstPrefab() const { return _impactBurstPrefab; }
  Ref<SceneObject> projectilePrefab() const { return _projectilePrefab; }
  Vec3 impactBurstSpawnOffset() const { return _impactBurstSpawnOffset; }
  int hitsLeft() const { return _monolithCurrentHits; }

 private:
  void PlayStage();

  Ref<SceneObject> _startSpawnEffectPrefab;
  Ref<SceneObject> _impactBurstPrefab;
  Ref<SceneObject> _projectilePrefab;
  Vec3 _impactBurstSpawnOffset{};
  Ref<Animator> _monolithAnimator;
  MonolithConfiguration _monolithConfiguration;
  int _monolithCurrentHits = 0;
};

}  // namespace quillmoor
