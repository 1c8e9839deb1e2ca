#pragma once

#include "game/common/pools/PoolManager.h"

namespace quillmoor {

/// A pooled effect, which is back in its pool as soon as its particles have ended.
class ParticlePoolable : public Poolable {
  ENGINE_TYPE(ParticlePoolable, Poolable)

 public:
  bool IsAvailable() override;
  void Activate() override;
};

/// A pool manager that starts an effect again after it has been scaled.
class ParticlesPoolManager : public PoolManager {
  ENGINE_TYPE(ParticlesPoolManager, PoolManager)

 public:
  using PoolManager::Instantiate;
  Ref<SceneObject> Instantiate(Ref<SceneObject> prefab, Vec3 position, Quat rotation,
                               Vec3 scale) override;
};

/// Registers the templates of effects when it starts.
class ParticlesPoolInitializer : public PoolInitializer {
  ENGINE_TYPE(ParticlesPoolInitializer, PoolInitializer)
};

}  // namespace quillmoor
